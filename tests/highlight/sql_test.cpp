/*
 * Checks how the SQL highlighter cuts lines into tokens under its dialects, and how its word
 * lists, table names, change notices and attributes behave. The scanning tests are tables:
 * CheckLines sets the dialect of a row, has Describe scan the line from the given state and write
 * the tokens as text, then compares that text and the state at the end. As a row brings its own
 * dialect and starting state, it does not lean on the row before it, though they share one
 * highlighter. The remaining tests call the highlighter directly and depend on the order of their
 * calls.
 */
#include "highlight/lang/sql.h"

#include <gtest/gtest.h>

#include "base/event.h"
#include "scan.h"

namespace vor {
namespace {

using enum TSQLDialect;
using enum TSQLRange;

// Indexed by the number TokenKind returns, so the order must follow the highlighter's kinds: kind
// 6 prints as "Keyword". A new kind needs its name at the matching place. Rows compare kinds, not
// attributes, which keeps Unknown apart from Identifier although both are painted alike.
constexpr const char* kKindNames[] = {"Comment", "Datatype", "DefaultPackage", "Exception", "Function", "Identifier",
                                      "Keyword", "Null",     "Number",         "Space",     "PLSQL",    "SQLPlus",
                                      "String",  "Symbol",   "TableName",      "Unknown",   "Variable"};

// Supplies the kind names and fixes the state type to TSQLRange. The call inside has to be
// qualified, because this function hides the shared one of the same name.
std::string Describe(TSQLHighlighter& h, std::string_view line, TSQLRange range, TSQLRange* end = nullptr)
{
    // A null end is passed on as it is; the shared helper then leaves the final state unreported.
    return testing::Describe(h, kKindNames, line, range, end);
}

// One row: the dialect, the state the line starts in, the line, the expected tokens and the state
// it must end in. Both texts are std::string rather than C strings so that a row can hold NUL
// characters.
struct LineCase {
    TSQLDialect dialect;
    TSQLRange from;
    std::string line;
    std::string tokens;
    TSQLRange to;
};

// The single highlighter is reused on purpose of the check: a table that changes dialect from row
// to row also shows that no words of the earlier dialect stay behind. The expectations do not stop
// the loop, so one run reports all failing rows, each with its dialect number and line.
void CheckLines(std::initializer_list<LineCase> cases)
{
    TSQLHighlighter h;
    for (const LineCase& c : cases) {
        // Must come before the scan, since the dialect decides which words and characters are
        // recognised.
        h.SetSQLDialect(c.dialect);
        // Filled in by Describe on the next line, so the state can be compared only after the
        // tokens.
        TSQLRange end{};
        EXPECT_EQ(Describe(h, c.line, c.from, &end), c.tokens) << static_cast<int>(c.dialect) << ": " << c.line;
        EXPECT_EQ(end, c.to) << static_cast<int>(c.dialect) << ": " << c.line;
    }
}

// Nearly all rows use Sybase, the dialect a new highlighter has; the variable rows at the end
// change it to show where '@' and ':' differ.
TEST(SQLHighlighter, TokensCommonToTheDialects)
{
    CheckLines({
        {sqlSybase, rngSqlNormal, "select x from t where a<>1;",
         "Keyword[select] Space[ ] Identifier[x] Space[ ] Keyword[from] Space[ ] Identifier[t] Space[ ] "
         "Keyword[where] Space[ ] Identifier[a] Symbol[<] Symbol[>] Number[1] Symbol[;]",
         rngSqlNormal},
        // Keywords in any letter case; a word running on past its keyword is none.
        {sqlSybase, rngSqlNormal, "SELECT Select selectx select_ select\xE9",
         "Keyword[SELECT] Space[ ] Keyword[Select] Space[ ] Identifier[selectx] Space[ ] Identifier[select_] "
         "Space[ ] Identifier[select\xE9]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "!= %= *= ^= ! && &= & ++ += + == => >> >= = | || |= << <<= <= < ~",
         "Symbol[!=] Space[ ] Symbol[%=] Space[ ] Symbol[*=] Space[ ] Symbol[^=] Space[ ] Symbol[!] Space[ ] "
         "Symbol[&&] Space[ ] Symbol[&=] Space[ ] Symbol[&] Space[ ] Symbol[++] Space[ ] Symbol[+=] Space[ ] "
         "Symbol[+] Space[ ] Symbol[==] Space[ ] Symbol[=>] Space[ ] Symbol[>>] Space[ ] Symbol[>=] Space[ ] "
         "Symbol[=] Space[ ] Symbol[|] Space[ ] Symbol[||] Space[ ] Symbol[|=] Space[ ] Symbol[<<] Space[ ] "
         "Symbol[<<=] Space[ ] Symbol[<=] Space[ ] Symbol[<] Space[ ] Symbol[~]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "#$\\`\x7F\xC0", "Unknown[#] Unknown[$] Unknown[\\] Unknown[`] Unknown[\x7F] Unknown[\xC0]",
         rngSqlNormal},
        // Numbers take dots and minus signs, but not the start of ".." or of a comment.
        {sqlSybase, rngSqlNormal, "12-3 1.5 1..2 8- 7--c",
         "Number[12-3] Space[ ] Number[1.5] Space[ ] Number[1] Symbol[.] Symbol[.] Number[2] Space[ ] Number[8-] "
         "Space[ ] Number[7] Comment[--c]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "a - b -- rest 'of' /* line", "Identifier[a] Space[ ] Symbol[-] Space[ ] "
                                                                 "Identifier[b] Space[ ] Comment[-- rest 'of' /* line]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "a/b /= /* c */d", "Identifier[a] Symbol[/] Identifier[b] Space[ ] Symbol[/=] "
                                                     "Space[ ] Comment[/* c */] Identifier[d]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "/*/ x", "Comment[/*/ x]", rngSqlComment},
        {sqlSybase, rngSqlComment, "x */ y", "Comment[x */] Space[ ] Identifier[y]", rngSqlNormal},
        {sqlSybase, rngSqlComment, "-- '", "Comment[-- ']", rngSqlComment},
        // Single-quoted strings go on over lines; a quote always ends them outside MySQL.
        {sqlSybase, rngSqlNormal, "'it''s' 'a\\' b", "String['it'] String['s'] Space[ ] String['a\\'] Space[ ] "
                                                     "Identifier[b]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "x = 'open", "Identifier[x] Space[ ] Symbol[=] Space[ ] String['open]", rngSqlString},
        {sqlSybase, rngSqlString, "still -- /*", "String[still -- /*]", rngSqlString},
        {sqlSybase, rngSqlString, "'", "String[']", rngSqlNormal},
        {sqlSybase, rngSqlString, "ab'c", "String[ab'] Identifier[c]", rngSqlNormal},
        // Double-quoted strings end with the line and know two escapes.
        {sqlSybase, rngSqlNormal, "\"a\"\"b\\\"c\" \"\" \"open", "String[\"a\"\"b\\\"c\"] Space[ ] String[\"\"] "
                                                              "Space[ ] String[\"open]",
         rngSqlNormal},
        // Variables: '@' everywhere but MySQL and Oracle, ':' only in Oracle and Ingres.
        {sqlSybase, rngSqlNormal, "@v :v @@e", "Variable[@v] Space[ ] Symbol[:] Identifier[v] Space[ ] Variable[@] "
                                             "Variable[@e]",
         rngSqlNormal},
        {sqlIngres, rngSqlNormal, ":v @v", "Variable[:v] Space[ ] Variable[@v]", rngSqlNormal},
        {sqlOracle, rngSqlNormal, ":v @v", "Variable[:v] Space[ ] Symbol[@] Identifier[v]", rngSqlNormal},
        {sqlMySQL, rngSqlNormal, ":v @v", "Symbol[:] Identifier[v] Space[ ] Symbol[@] Identifier[v]", rngSqlNormal},
    });
}

// The same text is often given to two dialects, so that a rule is seen both to hold in its own and
// to be absent elsewhere: "REM" opens a comment in Oracle and is an identifier in Sybase.
TEST(SQLHighlighter, DialectRules)
{
    // The '#' row for MySQL expects an empty Comment token ahead of the one with the text. An
    // Oracle remark takes the whole line, so the open quote in "REM x 'y" does not carry a string
    // over. With digits compared as equal, "INT9" matches wherever "INT1" does.
    CheckLines({
        // MySQL: '#' comments a line only at its start; a backslash escapes in a string.
        {sqlMySQL, rngSqlNormal, "# note 'x", "Comment[] Comment[# note 'x]", rngSqlNormal},
        {sqlMySQL, rngSqlNormal, "a # b", "Identifier[a] Space[ ] Unknown[#] Space[ ] Identifier[b]", rngSqlNormal},
        {sqlSybase, rngSqlNormal, "# b", "Unknown[#] Space[ ] Identifier[b]", rngSqlNormal},
        {sqlMySQL, rngSqlNormal, "'it\\'s' x", "String['it\\'s'] Space[ ] Identifier[x]", rngSqlNormal},
        {sqlMySQL, rngSqlNormal, "'C:\\\\' x", "String['C:\\\\'] Space[ ] Identifier[x]", rngSqlNormal},
        {sqlMySQL, rngSqlString, "\\' x", "String[\\' x]", rngSqlString},
        // A block comment carried onto a line that begins with '#' is still a block comment.
        {sqlMySQL, rngSqlComment, "# x */ y", "Comment[# x */] Space[ ] Identifier[y]", rngSqlNormal},
        {sqlMySQL, rngSqlNormal, "TINYINT LPAD SONAME", "Datatype[TINYINT] Space[ ] Function[LPAD] Space[ ] "
                                                         "Keyword[SONAME]",
         rngSqlNormal},
        // Oracle: remark words take the line; the other word classes; '#' and '$' in names.
        {sqlOracle, rngSqlNormal, "REM x 'y", "Comment[REM x 'y]", rngSqlNormal},
        {sqlOracle, rngSqlNormal, "remark", "Comment[remark]", rngSqlNormal},
        {sqlOracle, rngSqlNormal, "REMx", "Identifier[REMx]", rngSqlNormal},
        {sqlOracle, rngSqlNormal,
         "varchar2 dbms_output no_data_found nvl elsif spool v$session",
         "Datatype[varchar2] Space[ ] DefaultPackage[dbms_output] Space[ ] Exception[no_data_found] Space[ ] "
         "Function[nvl] Space[ ] PLSQL[elsif] Space[ ] SQLPlus[spool] Space[ ] Identifier[v$session]",
         rngSqlNormal},
        {sqlSybase, rngSqlNormal, "REM varchar2", "Identifier[REM] Space[ ] Identifier[varchar2]", rngSqlNormal},
        // The global variables of MS SQL 7 are functions; in 2000 they are variables.
        {sqlMSSQL7, rngSqlNormal, "@@ERROR @@error @@nothing @v",
         "Function[@@ERROR] Space[ ] Function[@@error] Space[ ] Identifier[@@nothing] Space[ ] Variable[@v]",
         rngSqlNormal},
        {sqlMSSQL2K, rngSqlNormal, "@@ERROR fn_helpcollations sql_variant",
         "Variable[@@ERROR] Space[ ] Function[fn_helpcollations] Space[ ] Datatype[sql_variant]", rngSqlNormal},
        {sqlInterbase6, rngSqlNormal, "GEN_ID BLOB SUSPEND", "Function[GEN_ID] Space[ ] Datatype[BLOB] Space[ ] "
                                                            "Keyword[SUSPEND]",
         rngSqlNormal},
        {sqlIngres, rngSqlNormal, "_date INTEGER4 ENDLOOP", "Function[_date] Space[ ] Datatype[INTEGER4] Space[ ] "
                                                            "Keyword[ENDLOOP]",
         rngSqlNormal},
        {sqlStandard, rngSqlNormal, "suspend varchar", "Keyword[suspend] Space[ ] Identifier[varchar]", rngSqlNormal},
        // Words compare digits as equal to one another.
        {sqlMySQL, rngSqlNormal, "INT1 INT9", "Keyword[INT1] Space[ ] Keyword[INT9]", rngSqlNormal},
    });
}

// A line is bounded by its length and not by a NUL, whatever the scanner is in the middle of.
TEST(SQLHighlighter, NulInsideALineIsAnOrdinaryCharacter)
{
    using namespace std::string_literals;
    // The s suffix is needed on the line and on the expected text alike: "a\0b"s has three
    // characters, while the plain literal would become the string "a". The rows place the NUL in
    // plain text, where it is Unknown, then in both kinds of string, a carried string, and block
    // and line comments, where it belongs to the token around it.
    CheckLines({
        {sqlSybase, rngSqlNormal, "a\0b"s, "Identifier[a] Unknown[\0] Identifier[b]"s, rngSqlNormal},
        {sqlSybase, rngSqlNormal, "'a\0b' c"s, "String['a\0b'] Space[ ] Identifier[c]"s, rngSqlNormal},
        {sqlSybase, rngSqlString, "\0'"s, "String[\0']"s, rngSqlNormal},
        {sqlSybase, rngSqlNormal, "/* \0 */ x"s, "Comment[/* \0 */] Space[ ] Identifier[x]"s, rngSqlNormal},
        {sqlSybase, rngSqlNormal, "\"\0\" -- \0"s, "String[\"\0\"] Space[ ] Comment[-- \0]"s, rngSqlNormal},
    });
}

TEST(SQLHighlighter, EmptyLineEndsAtOnceInTheStateItBegan)
{
    TSQLHighlighter h;
    // The string state comes last, so the highlighter is still in it when the reset below has to
    // bring back the normal one.
    testing::ExpectEmptyLinesKeep(h, {rngSqlNormal, rngSqlComment, rngSqlString});
    h.ResetRangeState();
    EXPECT_EQ(h.RangeState(), static_cast<std::int32_t>(rngSqlNormal));
}

// Follows one highlighter through setting, keeping and clearing its table names while counting the
// notices; each count includes all the calls before it.
TEST(SQLHighlighter, TableNamesAreColouredUnlessTheyAreWords)
{
    struct Counter {
        int changes = 0;
        void Changed(TObject*) { ++changes; }
    } counter;
    // A reference, so the expectations read the live count and not a copy taken here.
    int& changes = counter.changes;
    TSQLHighlighter h;
    h.AddChangeHook(MakeNotifyMethod<&Counter::Changed>(&counter));

    EXPECT_EQ(Describe(h, "orders", rngSqlNormal), "Identifier[orders]");
    // The list is awkward by design: two names differing only in case, a reserved word, a name
    // with a blank and an empty one.
    h.SetTableNames({"Orders", "ORDERS", "select", "order_lines", "x y", ""});
    // The whole list raises one notice, not one for each name.
    EXPECT_EQ(changes, 1);
    // The names are handed back as given, with the duplicate and the empty one still among them.
    EXPECT_EQ(h.TableNames().size(), 6U);
    EXPECT_EQ(Describe(h, "orders ORDERS select order_lines x", rngSqlNormal),
              "TableName[orders] Space[ ] TableName[ORDERS] Space[ ] Keyword[select] Space[ ] "
              "TableName[order_lines] Space[ ] Identifier[x]");
    // Being coloured as a table does not make a name a keyword.
    EXPECT_FALSE(h.IsKeywordText("orders"));

    // A dialect change keeps the names; a new list replaces them.
    h.SetSQLDialect(sqlOracle);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Describe(h, "orders", rngSqlNormal), "TableName[orders]");
    h.SetTableNames({});
    EXPECT_EQ(Describe(h, "orders", rngSqlNormal), "Identifier[orders]");
    h.SetSQLDialect(sqlOracle);
    // The count was 2 before the last two calls, so only one of them may notify: emptying the list
    // and choosing the dialect already in force add a single notice together.
    EXPECT_EQ(changes, 3);
}

// Walks one highlighter from dialect to dialect and back, since its answers must follow the
// current dialect and not the ones visited earlier.
TEST(SQLHighlighter, DialectDecidesWordsIdentifierCharsAndSample)
{
    TSQLHighlighter h;
    EXPECT_EQ(h.SQLDialect(), sqlSybase);
    EXPECT_TRUE(h.IsKeywordText("select"));
    EXPECT_TRUE(h.IsKeywordText("Arith_Overflow"));
    EXPECT_FALSE(h.IsKeywordText("varchar2"));
    // The text has to be one word as a whole; starting with a keyword is not enough.
    EXPECT_FALSE(h.IsKeywordText("select x"));
    EXPECT_FALSE(h.IsKeywordText(""));
    EXPECT_EQ(h.SampleSource(), "");

    h.SetSQLDialect(sqlOracle);
    EXPECT_TRUE(h.IsKeywordText("VARCHAR2"));
    EXPECT_TRUE(h.IsKeywordText("dbms_sql"));
    EXPECT_FALSE(h.IsKeywordText("rem"));  // a remark word is no keyword
    // A SQL*Plus command has a colour of its own in a scan but, like the remark words, is not
    // reported as a keyword.
    EXPECT_FALSE(h.IsKeywordText("spool"));
    EXPECT_NE(h.SampleSource().find("DECLARE"), std::string::npos);
    h.SetSQLDialect(sqlInterbase6);
    EXPECT_NE(h.SampleSource().find("SUSPEND"), std::string::npos);
    h.SetSQLDialect(sqlSybase);
    // Going back to Sybase must drop the Oracle words again, which held this very word a moment
    // ago.
    EXPECT_FALSE(h.IsKeywordText("VARCHAR2"));

    const struct {
        TSQLDialect dialect;
        bool at, hashAndDollar;
    } cases[] = {{sqlStandard, false, false}, {sqlMSSQL7, true, false}, {sqlMSSQL2K, true, false},
                 {sqlOracle, false, true},    {sqlMySQL, false, false}, {sqlSybase, false, false}};
    for (const auto& c : cases) {
        h.SetSQLDialect(c.dialect);
        const TVorCharSet chars = h.IdentifierChars();
        // The 125 characters are common to the listed dialects; '@' adds one and '#' with '$' two.
        // That makes 126 for both MS SQL dialects, 127 for Oracle and 125 for the others.
        EXPECT_EQ(chars.count(), 125U + (c.at ? 1U : 0U) + (c.hashAndDollar ? 2U : 0U)) << static_cast<int>(c.dialect);
        EXPECT_EQ(chars.test('@'), c.at);
        EXPECT_EQ(chars.test('#') && chars.test('$'), c.hashAndDollar);
    }
}

// Checks what is taken over from the source: the dialect and the attribute colours arrive, the
// table names stay behind.
TEST(SQLHighlighter, AssignCopiesTheDialectButNotTheTableNames)
{
    TSQLHighlighter source;
    source.SetSQLDialect(sqlIngres);
    source.SetTableNames({"orders"});
    source.KeyAttri()->SetForeground(clRed);
    TSQLHighlighter target;
    // Assigning through the base type shows that the dialect is copied even when the caller knows
    // only TCustomHighlighter.
    TCustomHighlighter& asBase = target;
    asBase.Assign(source);
    EXPECT_EQ(target.SQLDialect(), sqlIngres);
    EXPECT_TRUE(target.TableNames().empty());
    EXPECT_EQ(target.KeyAttri()->Foreground(), clRed);
}

// Fixes the default look: names, styles and the absence of any colour. The name of an attribute
// may differ from the name of its kind above, as "Reserved word" does from "Keyword".
TEST(SQLHighlighter, AttributesAndDescriptiveAnswers)
{
    TSQLHighlighter h;
    const struct {
        THighlighterAttributes* attribute;
        const char* name;
        TFontStyles style;
    } attributes[] = {
        {h.CommentAttri(), "Comment", {TFontStyle::fsItalic}},
        {h.DataTypeAttri(), "Data type", {TFontStyle::fsBold}},
        {h.DefaultPackageAttri(), "Default packages", {TFontStyle::fsBold}},
        {h.ExceptionAttri(), "Exception", {TFontStyle::fsItalic}},
        {h.FunctionAttri(), "Function", {TFontStyle::fsBold}},
        {h.IdentifierAttri(), "Identifier", {}},
        {h.KeyAttri(), "Reserved word", {TFontStyle::fsBold}},
        {h.NumberAttri(), "Number", {}},
        {h.PLSQLAttri(), "Reserved word (PL/SQL)", {TFontStyle::fsBold}},
        {h.SpaceAttri(), "Space", {}},
        {h.SQLPlusAttri(), "SQL*Plus command", {TFontStyle::fsBold}},
        {h.StringAttri(), "String", {}},
        {h.SymbolAttri(), "Symbol", {}},
        {h.TableNameAttri(), "Table name", {}},
        {h.VariableAttri(), "Variable", {}},
    };
    // Two fewer than the 17 kinds, as Null and Unknown have no attribute of their own.
    EXPECT_EQ(h.AttributeCount(), 15);
    for (const auto& a : attributes) {
        EXPECT_EQ(a.attribute->Name(), a.name);
        EXPECT_EQ(a.attribute->Style(), a.style) << a.name;
        EXPECT_EQ(a.attribute->Foreground(), clNone) << a.name;
    }
    // Ordered by role number, because the loop below uses the role as the index; the roles from
    // arComment to arSymbol must stay in step with these six entries.
    const THighlighterAttributes* roles[] = {h.CommentAttri(), h.IdentifierAttri(), h.KeyAttri(),
                                             h.StringAttri(),  h.SpaceAttri(),      h.SymbolAttri()};
    for (int role = arComment; role <= arSymbol; ++role)
        EXPECT_EQ(h.DefaultAttribute(role), roles[role]);
    EXPECT_EQ(h.LanguageName(), "SQL");
    EXPECT_EQ(h.DefaultFilter(), "SQL Files (*.sql)|*.sql");
    // Unknown characters are painted as identifiers.
    h.StartLine("#", 0);
    // StartLine has already scanned the first token, so its attribute can be read without calling
    // NextToken. The dialect is still the default Sybase, where '#' is an Unknown character.
    EXPECT_EQ(h.TokenAttribute(), h.IdentifierAttri());
}

}  // namespace
}  // namespace vor
