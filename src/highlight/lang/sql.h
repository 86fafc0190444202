// The SQL highlighter: eight dialects, each with its own keyword sets, identifier characters,
// variables and comment and string rules; table names given by the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/chartables.h"
#include "highlight/hashentries.h"
#include "highlight/scanner.h"

namespace vor {

enum class TSQLDialect : std::uint8_t {
    sqlStandard = 0,
    sqlInterbase6 = 1,
    sqlMSSQL7 = 2,
    sqlMySQL = 3,
    sqlOracle = 4,
    sqlSybase = 5,
    sqlIngres = 6,
    sqlMSSQL2K = 7,
};

// Also the kinds stored with the words of the keyword list.
enum class TSQLTokenKind : std::uint8_t {
    tokComment = 0,
    tokDatatype = 1,
    tokDefaultPackage = 2,
    tokException = 3,
    tokFunction = 4,
    tokIdentifier = 5,
    tokKeyword = 6,
    tokNull = 7,
    tokNumber = 8,
    tokSpace = 9,
    tokPLSQL = 10,
    tokSQLPlus = 11,
    tokString = 12,
    tokSymbol = 13,
    tokTableName = 14,
    tokUnknown = 15,
    tokVariable = 16,
};

enum class TSQLRange : std::int32_t {
    rngSqlNormal = 0,
    rngSqlComment = 1,
    rngSqlString = 2,
};

class TSQLHighlighter : public TScanningHighlighter<TSQLHighlighter, TSQLTokenKind, TSQLRange> {
public:
    TSQLHighlighter();

    [[nodiscard]] TVorCharSet IdentifierChars() const override;
    // A sample of the dialect's own procedural language where it has one.
    [[nodiscard]] std::string SampleSource() const override;
    // Whether the text is a word of the dialect (not a table name).
    [[nodiscard]] bool IsKeywordText(std::string_view text) const override;

    void StartLine(std::string_view line, std::int32_t lineIndex) override;
    void NextToken() override;

    // The dialect's settings and the table names take no part in the copy; the dialect is copied
    // from another SQL highlighter.
    void Assign(const TCustomHighlighter& source) override;

    [[nodiscard]] TSQLDialect SQLDialect() const noexcept { return dialect_; }
    // A different dialect rebuilds the keyword list.
    void SetSQLDialect(TSQLDialect value);
    [[nodiscard]] const std::vector<std::string>& TableNames() const noexcept { return tableNames_; }
    // Rebuilds the keyword list; a name that is already a word of the dialect keeps the word's kind.
    void SetTableNames(std::vector<std::string> names);

    [[nodiscard]] THighlighterAttributes* CommentAttri() const noexcept { return commentAttri_; }
    [[nodiscard]] THighlighterAttributes* DataTypeAttri() const noexcept { return dataTypeAttri_; }
    [[nodiscard]] THighlighterAttributes* DefaultPackageAttri() const noexcept { return defaultPackageAttri_; }
    [[nodiscard]] THighlighterAttributes* ExceptionAttri() const noexcept { return exceptionAttri_; }
    [[nodiscard]] THighlighterAttributes* FunctionAttri() const noexcept { return functionAttri_; }
    [[nodiscard]] THighlighterAttributes* IdentifierAttri() const noexcept { return identifierAttri_; }
    [[nodiscard]] THighlighterAttributes* KeyAttri() const noexcept { return keyAttri_; }
    [[nodiscard]] THighlighterAttributes* NumberAttri() const noexcept { return numberAttri_; }
    [[nodiscard]] THighlighterAttributes* PLSQLAttri() const noexcept { return plsqlAttri_; }
    [[nodiscard]] THighlighterAttributes* SpaceAttri() const noexcept { return spaceAttri_; }
    [[nodiscard]] THighlighterAttributes* SQLPlusAttri() const noexcept { return sqlPlusAttri_; }
    [[nodiscard]] THighlighterAttributes* StringAttri() const noexcept { return stringAttri_; }
    [[nodiscard]] THighlighterAttributes* SymbolAttri() const noexcept { return symbolAttri_; }
    [[nodiscard]] THighlighterAttributes* TableNameAttri() const noexcept { return tableNameAttri_; }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return variableAttri_; }

private:
    friend class TScanningHighlighter<TSQLHighlighter, TSQLTokenKind, TSQLRange>;
    static const TDispatchTable kDispatch;

    // Scanner routines, one per kind of character a token can start with.
    void IdentProc();
    void NumberProc();
    void VariableProc();
    void UnknownProc();
    void SingleQuoteProc();
    void DoubleQuoteProc();
    void MinusProc();
    void SlashProc();
    void CommentProc();
    void LowerProc();
    void SymbolProc();
    void SymbolBangProc();
    void SymbolAndProc();
    void SymbolPlusProc();
    void SymbolEqualsProc();
    void SymbolBarProc();
    // One character, two when one of `followers` comes next.
    void SymbolPairProc(std::string_view followers);
    // Runs a block comment on to its end, or to the end of the line.
    void BlockCommentRest();

    // The identifier at `candidate`: its kind, and how many characters the lookup covered.
    [[nodiscard]] TSQLTokenKind Lookup(const char* candidate, std::int32_t& length) const;
    void RebuildKeywords();

    TSQLDialect dialect_ = TSQLDialect::sqlStandard;
    std::vector<std::string> tableNames_;
    TVorHashEntryList keywords_;
    // The dialect's characters of keyword candidates and their values.
    const TCharTable* candidateChars_;
    const TLetterValues* candidateValues_;
    // What an identifier takes after its keyword candidate: the dialect's identifier characters.
    TCharTable identTail_{};
    // Set by a MySQL '#' at the start of a line, for the comment token that follows it.
    bool hashComment_ = false;

    THighlighterAttributes* commentAttri_;
    THighlighterAttributes* dataTypeAttri_;
    THighlighterAttributes* defaultPackageAttri_;
    THighlighterAttributes* exceptionAttri_;
    THighlighterAttributes* functionAttri_;
    THighlighterAttributes* identifierAttri_;
    THighlighterAttributes* keyAttri_;
    THighlighterAttributes* numberAttri_;
    THighlighterAttributes* plsqlAttri_;
    THighlighterAttributes* spaceAttri_;
    THighlighterAttributes* sqlPlusAttri_;
    THighlighterAttributes* stringAttri_;
    THighlighterAttributes* symbolAttri_;
    THighlighterAttributes* tableNameAttri_;
    THighlighterAttributes* variableAttri_;
};

}  // namespace vor
