/*
 * Colours Gembase source one token at a time: the character at run_ picks a routine from
 * kDispatch, and that routine sets tokenKind_ and moves run_ past the token. Words are looked up
 * in one table built at compile time from the lists here. Some of them count only after a certain
 * character, so IdentProc looks back at the character before the word as well as at the word
 * itself. No routine here writes range_, so a line is read without knowledge of the lines above
 * it.
 */
#include "highlight/lang/dml.h"

namespace vor {

namespace {

using enum TDmlTokenKind;
using enum TDmlRange;

// "Special variable" (10), in stored order.
constexpr std::string_view kSpecialVariables[] = {
    "Add", "Form", "Text", "Account", "Nototals", "Top_line", "Actual_break", "Lines_after", "Tsuppress",
    "Bottom_line"
};

// "Key" (77), in stored order.
constexpr std::string_view kKeyWords[] = {
    "If", "Dcl", "In", "Cli", "Case", "Call", "Dir", "Load", "Find", "Edit", "Line", "Else", "Send",
    "Fetch", "Erase", "Open", "Files", "Delete", "Menu", "Close", "Search", "While", "Goto", "List",
    "Finish", "Release", "Random", "Floor", "Unload", "Receive", "Message", "End_if", "Commit", "Compile",
    "Generate", "Write", "Invoke", "Print", "Confirm", "End_case", "Execute", "Trigger", "Query", "Display",
    "Else_if", "Perform", "Report", "Begin_case", "Send_data", "Read_line", "External", "Transfer",
    "Disconnect", "End_while", "Send_table", "Check_domain", "Utilities", "Receive_data", "Table_search",
    "Clear_buffer", "End_execute", "Receive_table", "Reposition", "Send_message", "Write_line", "Open_text",
    "Documentation", "Close_text", "Rewind_text", "Cross_reference", "Start_stream", "Receive_arguments",
    "End_disable_trigger", "Begin_disable_trigger", "Start_transaction", "End_signal_to_status",
    "Begin_signal_to_status"
};

// "Qualifier" (113), in stored order.
constexpr std::string_view kQualifiers[] = {
    "Back", "Base", "Tag", "Check", "Col", "Log", "Batch", "Break", "Break0", "Table", "Lock", "New",
    "Item", "Heading", "Lov", "Pos", "Opt", "Wait", "Domain", "Row", "Height", "Exit", "With", "Pause",
    "Width", "Rheading", "Total", "Using", "Target", "First", "Failure", "Error", "Noerase", "Noheading",
    "Source", "Switch", "Nowait", "Facility", "Footing", "Sequence", "Success", "Use_if", "Add_form",
    "Item_if", "Norepeat", "Protect", "Lfooting", "Prompt", "Identifier", "Status", "Continue", "System",
    "Selection", "Noerror", "Secondary", "Rfooting", "Lov_data", "Options", "End_row", "Lov_col", "Output",
    "Find_form", "Statistic", "Severity", "Joined_to", "Begin_row", "Read_only", "Reduced_to", "Source_if",
    "Default_tag", "Nostatus", "Heading_form", "Description", "Delete_form", "Nolov_data", "Attributes",
    "User_key", "Lov_row", "Lov_height", "Sorted_by", "Switch_base", "Lines_after", "Lov_with",
    "Lines_before", "Grouped_by", "Lov_width", "Row_height", "Commit_rate", "Nounderlines", "Lov_first",
    "Modify_form", "Input_mask", "Lov_noheading", "Noclear_buffer", "Lov_nosearch", "Text_only",
    "Footing_form", "Nodeadlock_exit", "Exit_forward", "Column_headings", "Column_spacing",
    "Alternate_form", "Lov_selection", "Display_length", "Lov_secondary", "Output_mask", "Noexit_forward",
    "Lov_reduced_to", "Lov_sorted_by", "Lov_auto_select", "Absolute_position", "Column_heading_row",
    "Input_row_height"
};

// "Function" (38), in stored order.
constexpr std::string_view kFunctions[] = {
    "Abs", "Mid", "Chr", "Ceil", "Date", "Len", "Mod", "Tan", "Atan2", "Atan", "Cos", "Acos", "Ascii",
    "Sin", "Asin", "Int", "Left", "Tanh", "Cosh", "Days", "Sinh", "Trim", "Nobell", "Right", "Expand",
    "Ltrim", "Round", "Sqrt", "Seconds", "String", "Lowercase", "Uppercase", "Compress", "Date_seconds",
    "Day_of_week", "Compress_all", "Binary_to_poly", "Poly_to_binary"
};

// "Identifier" (11), in stored order: qualifiers after a slash, identifiers elsewhere.
constexpr std::string_view kSlashQualifiers[] = {
    "Bell", "Log10", "To", "Mail", "Lheading", "Remain", "Rollback", "Connect", "No_domain", "Tag_length",
    "Stream_name"
};

// "Block" (8), in stored order.
constexpr std::string_view kBlocks[] = {
    "End_block", "Begin_block", "Item_block", "Menu_block", "Pause_block", "Yesno_block", "Input_block",
    "Output_block"
};

// "Form" (6), in stored order.
constexpr std::string_view kForms[] = {
    "End_form", "Table_form", "Menu_form", "Query_form", "Report_form", "Procedure_form"
};

// Two lists share tokQualifier, so the words of kSlashQualifiers obey the same slash rule as those
// of kQualifiers. A word may stand in two lists: Lines_after is both a special variable and a
// qualifier, and the character before it decides.
constexpr TWordClass<TDmlTokenKind> kWordClasses[] = {
    {tokSpecial, kSpecialVariables}, {tokKey, kKeyWords},   {tokQualifier, kQualifiers}, {tokFunction, kFunctions},
    {tokQualifier, kSlashQualifiers}, {tokBlock, kBlocks}, {tokForm, kForms},
};
// The sizes of both tables are computed from kWordClasses, so a word added to one of the lists
// needs no number changed here. kHashedWords has to come first, as kWords is built from its items.
constexpr auto kHashedWords = HashWords<WordCount(kWordClasses)>(kWordClasses);
constexpr TWordTable<TDmlTokenKind, HashLimit(kWordClasses)> kWords(kHashedWords.items);

// The sample holds at least one token of each kind that has a row in kAttributes, so a new kind
// wants a sample here too.
constexpr THighlighterInfo kInfo{
    .LanguageName = "Gembase",
    .DefaultFilter = "GEMBASE Files (*.dml,*.gem)|*.DML;*.GEM",
    .SampleSource = "! Asks for a customer and shows its orders\n"
                    "PROCEDURE_FORM SHOW_ORDERS\n"
                    "BEGIN_BLOCK\n"
                    "  #count = 0\n"
                    "  INPUT_BLOCK /PROMPT=\"Customer:\" #customer\n"
                    "  FIND ORDERS /WITH=#customer /SORTED_BY=ORDER_DATE\n"
                    "  WHILE #count < 10\n"
                    "    PRINT Uppercase(#name) %Lines_after\n"
                    "    #count = #count + 1\n"
                    "  END_WHILE\n"
                    "END_BLOCK\n"
                    "END_FORM\n",
};

}  // namespace

// The family defaults are filled in first and the single entries written over them, so the order
// matters. '/' and '%' get no entry of their own; IdentProc only needs to find them in the text
// before a word.
constexpr TDmlHighlighter::TDispatchTable TDmlHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TDmlHighlighter::IdentProc, &TDmlHighlighter::SymbolProc);
    auto& r = table.routines;
    r['!'] = &TDmlHighlighter::ExclamationProc;
    r['"'] = &TDmlHighlighter::StringProc;
    r['#'] = &TDmlHighlighter::VariableProc;
    for (int c = '0'; c <= '9'; ++c)
        r[c] = &TDmlHighlighter::NumberProc;
    return table;
}();

// rngUnknown is handed over as the starting range, and nothing in this class moves it from there.
TDmlHighlighter::TDmlHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngUnknown) {}

// A comment runs to the end of the line; != is a symbol.
void TDmlHighlighter::ExclamationProc()
{
    // The test must come before the comment branch, or "a != b" would turn into a comment from the
    // '!' on. With '!' as the last character, the look ahead reads one place past the text.
    if (Char(run_ + 1) == '=') {
        tokenKind_ = tokSymbol;
        run_ += 2;
    } else {
        tokenKind_ = tokComment;
        SkipToLineBreak();
    }
}

// A doubled quote stays inside; an unclosed string ends with the line.
void TDmlHighlighter::StringProc()
{
    tokenKind_ = tokString;
    SkipQuoted(TQuoteEscape::qeDoubled);
}

// The number sign and the variable's name.
void TDmlHighlighter::VariableProc()
{
    tokenKind_ = tokVariable;
    // The sign is stepped over by itself, so the token is never empty: "#count" gives six
    // characters, and a '#' with no name after it is a variable of one.
    ++run_;
    SkipChars(kIdentChars);
}

// Reached only at a digit from '0' to '9', so a sign in front of a number is not part of its
// token.
void TDmlHighlighter::NumberProc()
{
    tokenKind_ = tokNumber;
    SkipDecimalNumber();
}

// A qualifier counts only directly after a slash, a special variable only directly after a
// percent sign; elsewhere those words are identifiers, or keywords where listed as such too.
void TDmlHighlighter::IdentProc()
{
    // Taken before ScanWord, while run_ is still at the word's first character. At the start of a
    // line there is nothing to look back at, and 0 matches neither '/' nor '%'.
    const unsigned char before = run_ > 0 ? Char(run_ - 1) : 0;
    // The condition turns down an entry whose class does not fit the character before. In "/WITH="
    // the word With follows a slash and is a qualifier; in "/ WITH" a blank comes between, so it
    // is not. "%Lines_after" passes as a special variable and "/Lines_after" as a qualifier.
    const auto* word = ScanWord(kWords, kIdentChars, TLetterCase::Any, [before](const TClassedWord<TDmlTokenKind>& w) {
        return w.kind == tokQualifier ? before == '/' : w.kind == tokSpecial ? before == '%' : true;
    });
    // A null result means that no entry was accepted, and the word is a plain identifier.
    tokenKind_ = word ? word->kind : tokIdentifier;
}

}  // namespace vor
