// The SQL highlighter: eight dialects, each with its own keyword sets, identifier characters,
// variables and comment and string rules; table names given by the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/catalogue.h"
#include "highlight/chartables.h"
#include "highlight/hashentries.h"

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

class TSQLHighlighter : public TCatalogueScanner<TSQLHighlighter, TSQLTokenKind, TSQLRange> {
public:
    using enum TSQLTokenKind;
    static constexpr TAttributeRow<TSQLTokenKind> kAttributes[] = {
        {"Comment", "CommentAttri", {tokComment}, arComment, kItalic},
        {"Data type", "DataTypeAttri", {tokDatatype}, kNoRole, kBold},
        {"Default packages", "DefaultPackageAttri", {tokDefaultPackage}, kNoRole, kBold},
        {"Exception", "ExceptionAttri", {tokException}, kNoRole, kItalic},
        {"Function", "FunctionAttri", {tokFunction}, kNoRole, kBold},
        {"Identifier", "IdentifierAttri", {tokIdentifier, tokUnknown}, arIdentifier},
        {"Reserved word", "KeyAttri", {tokKeyword}, arKeyword, kBold},
        {"Number", "NumberAttri", {tokNumber}},
        {"Reserved word (PL/SQL)", "PLSQLAttri", {tokPLSQL}, kNoRole, kBold},
        {"Space", "SpaceAttri", {tokSpace}, arWhitespace},
        {"SQL*Plus command", "SQLPlusAttri", {tokSQLPlus}, kNoRole, kBold},
        {"String", "StringAttri", {tokString}, arString},
        {"Symbol", "SymbolAttri", {tokSymbol}, arSymbol},
        {"Table name", "TableNameAttri", {tokTableName}},
        {"Variable", "VariableAttri", {tokVariable}},
    };

    TSQLHighlighter();

    [[nodiscard]] THighlighterAttributes* DataTypeAttri() const noexcept { return Published("DataTypeAttri"); }
    [[nodiscard]] THighlighterAttributes* DefaultPackageAttri() const noexcept
    {
        return Published("DefaultPackageAttri");
    }
    [[nodiscard]] THighlighterAttributes* ExceptionAttri() const noexcept { return Published("ExceptionAttri"); }
    [[nodiscard]] THighlighterAttributes* FunctionAttri() const noexcept { return Published("FunctionAttri"); }
    [[nodiscard]] THighlighterAttributes* PLSQLAttri() const noexcept { return Published("PLSQLAttri"); }
    [[nodiscard]] THighlighterAttributes* SQLPlusAttri() const noexcept { return Published("SQLPlusAttri"); }
    [[nodiscard]] THighlighterAttributes* TableNameAttri() const noexcept { return Published("TableNameAttri"); }
    [[nodiscard]] THighlighterAttributes* VariableAttri() const noexcept { return Published("VariableAttri"); }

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
};

}  // namespace vor
