/*
 * Colours order files of the Galaxy game: comments, messages between at signs, and words checked
 * against a list set at run time. A dispatch table picks a routine by character, except while
 * range_ says a message is open; then the scan resumes inside the message. range_ is the state
 * that carries a message over line ends. Until SetKeyWords is called the list is empty and words
 * come out as plain identifiers.
 */
#include "highlight/lang/galaxy.h"

#include "highlight/tokenshapes.h"

namespace vor {

namespace {

using enum TGalaxyTokenKind;
using enum TGalaxyRange;

// IdentifierChars is wider than kWordChars, which IdentProc uses to cut tokens: a hyphen belongs
// to the first set but ends a word in the second.
constexpr THighlighterInfo kInfo{
    .LanguageName = "Galaxy",
    .DefaultFilter = "Galaxy Files (*.gtv,*.galrep,*.txt)|*.gtv;*.galrep;*.txt",
    .SampleSource = "#GALAXY Andromeda Sirians secret\n"
                    "; orders of turn 12\n"
                    "P Alpha DRIVE\n"
                    "S 1 Beta\n"
                    "W Tauri\n"
                    "@\n"
                    "Peace to all races,\n"
                    "the Sirians\n"
                    "@\n"
                    "#END\n",
    .IdentifierChars = CharRange('!', 255),
    .Comments = {"//", "", ""},
};

// Words begin with a letter, '_' or '#' and run over letters, digits, '_' and '#'.
constexpr TCharTable kWordChars = kIdentChars | CharsOf("#");

}  // namespace

constexpr TGalaxyHighlighter::TDispatchTable TGalaxyHighlighter::kDispatch = [] {
    TDispatchTable table = FamilyDispatch(&TGalaxyHighlighter::IdentProc, &TGalaxyHighlighter::SymbolProc);
    auto& r = table.routines;
    // Without this entry the number sign would not start a word, and #END could not match its
    // entry in the list.
    r['#'] = &TGalaxyHighlighter::IdentProc;
    r[';'] = &TGalaxyHighlighter::CommentProc;
    r['@'] = &TGalaxyHighlighter::MessageProc;
    return table;
}();

TGalaxyHighlighter::TGalaxyHighlighter() : TCatalogueScanner(kInfo, kDispatch, rngNormal) {}

void TGalaxyHighlighter::SetKeyWords(std::vector<std::string> words)
{
    keyWords_ = std::move(words);
    // Starts from an empty list so that words of an earlier call do not linger. The loop reads
    // keyWords_, because the parameter has been moved from.
    keyWordList_ = TWordList(TWordList::TCase::Any);
    for (const std::string& word : keyWords_)
        keyWordList_.Add(word);
    // Comes last, so that whoever is notified already finds the new list.
    AttributeChanged(nullptr);
}

// Only builds the list; it takes effect when the caller hands it to SetKeyWords.
std::vector<std::string> GalaxyOrderWords()
{
    return {
        "#END", "#GALAXY", "A", "ANONYMOUS", "AUTOUNLOAD", "B", "BATTLEPROTOCOL", "C", "CAP", "CARGO", "COL",
        "COMPRESS", "D", "DRIVE", "E", "EMP", "F", "FLEET", "FLEETTABLES", "G", "GALAXYTV", "GPLUS",
        "GROUPFORECAST", "H", "I", "J", "L", "M", "MACHINEREPORT", "MAT", "N", "NAMECASE", "NO", "O",
        "OPTIONS", "P", "PLANETFORECAST", "PRODTABLE", "PRODUCE", "Q", "R", "ROUTESFORECAST", "S", "SEND",
        "SHIELDS", "SHIPTYPEFORECAST", "SORTGROUPS", "T", "TWOCOL", "U", "UNDERSCORES", "V", "W", "WAR",
        "WEAPONS", "X", "Y", "Z",
    };
}

// Asks the same list as IdentProc, so both agree on what a keyword is.
bool TGalaxyHighlighter::IsKeywordText(std::string_view text) const { return keyWordList_.Contains(text); }

void TGalaxyHighlighter::NextToken() { ContinueOrDispatch(range_ != rngNormal, &TGalaxyHighlighter::MessageRest); }

// --- Scanner routines -------------------------------------------------------------------------------

// A comment runs to the end of its line.
void TGalaxyHighlighter::CommentProc()
{
    tokenKind_ = tokComment;
    SkipToLineBreak();
}

// An at sign opens a message that the next at sign closes, on this line or a later one.
void TGalaxyHighlighter::MessageProc()
{
    range_ = rngMessage;
    // Steps over the opening sign; otherwise MessageRest would find it at once and close the
    // message there.
    ++run_;
    MessageRest();
}

void TGalaxyHighlighter::MessageRest()
{
    tokenKind_ = tokMessage;
    // When no at sign is left on the line, range_ stays rngMessage and the next line resumes here.
    if (SkipPast("@"))
        range_ = rngNormal;
}

void TGalaxyHighlighter::IdentProc()
{
    const std::int32_t start = run_;
    // The first character is taken untested, since the dispatch table has chosen it, so the token
    // is never empty.
    do
        ++run_;
    while (kWordChars[Current()]);
    const std::string_view word(line_ + start, static_cast<std::size_t>(run_ - start));
    tokenKind_ = keyWordList_.Contains(word) ? tokKey : tokIdentifier;
}

}  // namespace vor
