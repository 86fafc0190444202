/*
 * Checks the mapping between command numbers and identifiers, in both directions, against a second
 * table built here. The round-trip test walks all 16-bit numbers along that table, so a surplus
 * identifier shows up as well as a missing one. The other tests pin the edges of parsing: letter
 * case, stray blanks, numbers out of range and numbers that have no identifier.
 */
#include "keys/commandidents.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vor {
namespace {

// The identifiers as documented, built independently of the table under test.
std::map<TVorEditorCommand, std::string> DocumentedIdentifiers()
{
    std::map<TVorEditorCommand, std::string> expected;
    const char* movements[] = {"Left",     "Right",     "Up",       "Down",      "WordLeft",  "WordRight",
                               "LineStart", "LineEnd",  "PageUp",   "PageDown",  "PageLeft",  "PageRight",
                               "PageTop",  "PageBottom", "EditorTop", "EditorBottom", "GotoXY"};
    // A movement and its selecting twin lie 100 apart: i = 4 gives 5 for ecWordLeft and 105 for
    // ecSelWordLeft. The order of the array is therefore part of the expected numbering, and the
    // bound must match its length.
    for (TVorEditorCommand i = 0; i < 17; ++i) {
        expected[static_cast<TVorEditorCommand>(1 + i)] = std::string("ec") + movements[i];
        expected[static_cast<TVorEditorCommand>(101 + i)] = std::string("ecSel") + movements[i];
    }
    for (TVorEditorCommand n = 0; n < 10; ++n) {
        expected[static_cast<TVorEditorCommand>(301 + n)] = "ecGotoMarker" + std::to_string(n);
        expected[static_cast<TVorEditorCommand>(351 + n)] = "ecSetMarker" + std::to_string(n);
    }
    const std::map<TVorEditorCommand, std::string> others = {
        {0, "ecNone"},           {199, "ecSelectAll"},     {201, "ecCopy"},          {211, "ecScrollUp"},
        {212, "ecScrollDown"},   {213, "ecScrollLeft"},    {214, "ecScrollRight"},   {221, "ecInsertMode"},
        {222, "ecOverwriteMode"}, {223, "ecToggleMode"},   {231, "ecNormalSelect"},  {232, "ecColumnSelect"},
        {233, "ecLineSelect"},   {250, "ecMatchBracket"},  {490, "ecContextHelp"},   {501, "ecDeleteLastChar"},
        {502, "ecDeleteChar"},   {503, "ecDeleteWord"},    {504, "ecDeleteLastWord"}, {505, "ecDeleteBOL"},
        {506, "ecDeleteEOL"},    {507, "ecDeleteLine"},    {508, "ecClearAll"},      {509, "ecLineBreak"},
        {510, "ecInsertLine"},   {511, "ecChar"},          {550, "ecImeStr"},        {601, "ecUndo"},
        {602, "ecRedo"},         {603, "ecCut"},           {604, "ecPaste"},         {610, "ecBlockIndent"},
        {611, "ecBlockUnindent"}, {612, "ecTab"},          {613, "ecShiftTab"},      {620, "ecUpperCase"},
        {621, "ecLowerCase"},    {622, "ecToggleCase"},    {623, "ecTitleCase"},     {630, "ecString"},
        {650, "ecAutoCompletion"}, {1001, "ecUserFirst"},
    };
    // insert skips keys already present, so a number entered twice would leave the map short and
    // fail the size check in the round-trip test.
    expected.insert(others.begin(), others.end());
    return expected;
}

TEST(CommandIdents, EveryNumberHasItsDocumentedIdentifierAndRoundTrips)
{
    const auto expected = DocumentedIdentifiers();
    ASSERT_EQ(expected.size(), 96U);
    // The counter is wider than a command because a 16-bit one would wrap from 65535 to 0 and
    // never end the loop.
    for (std::uint32_t n = 0; n <= 0xFFFF; ++n) {
        const auto command = static_cast<TVorEditorCommand>(n);
        const auto identifier = CommandToIdentifier(command);
        const auto it = expected.find(command);
        // A number outside the table must have no identifier and print as plain decimal. The
        // ASSERTs stop at the first mismatch, where EXPECT could report tens of thousands.
        if (it == expected.end()) {
            ASSERT_FALSE(identifier.has_value()) << n << " has " << *identifier;
            ASSERT_EQ(CommandToText(command), std::to_string(n));
            continue;
        }
        ASSERT_EQ(identifier, it->second) << n;
        EXPECT_EQ(CommandToText(command), it->second);
        EXPECT_EQ(IdentifierToCommand(it->second), command);
    }
}

TEST(CommandIdents, DocumentedCases)
{
    EXPECT_EQ(CommandToText(700), "700");
    EXPECT_EQ(CommandToText(701), "701");
    EXPECT_EQ(CommandToText(ecPaste), "ecPaste");
    EXPECT_EQ(IdentifierToCommand("ECPASTE"), ecPaste);
    EXPECT_EQ(IdentifierToCommand("ecselwordleft"), ecSelWordLeft);
    // The constant ecEnterFocus exists, with the value 700, but has no identifier, so its name is
    // unknown here and 700 prints as a number.
    EXPECT_EQ(IdentifierToCommand("ecEnterFocus"), std::nullopt);
    EXPECT_EQ(IdentifierToCommand(""), std::nullopt);
    EXPECT_EQ(IdentifierToCommand("ecPaste "), std::nullopt);
}

// A number must fill the whole text and fit 16 bits: 65535 passes, while 65536, -1, 12a and a
// leading blank give nullopt. It needs no identifier, as 700 shows. "0" yields ecNone, which is a
// found command and not the same as nullopt.
TEST(CommandIdents, TextToCommandTakesIdentifiersOrNumbers)
{
    struct Case {
        const char* text;
        std::optional<TVorEditorCommand> command;
    };
    const Case cases[] = {
        {"ecUp", ecUp}, {"ECUP", ecUp}, {"700", ecEnterFocus}, {"0", ecNone}, {"65535", 65535},
        {"65536", std::nullopt}, {"-1", std::nullopt}, {"12a", std::nullopt}, {"", std::nullopt},
        {"ecNothing", std::nullopt}, {" 3", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextToCommand(c.text), c.command) << c.text;
}

}  // namespace
}  // namespace vor
