/*
 * Converts a keystroke list to text and back. Writing walks the items in order; reading splits the
 * text into tokens, fills a scratch list through the items' own setters and copies it over the
 * target only at the end. The token reader carries the position and the line number, so the errors
 * it raises can name the line.
 */
#include "keys/keystrokestext.h"

#include <cctype>

#include "base/codepage.h"
#include "base/exceptions.h"
#include "keys/commandidents.h"
#include "keys/keystrokes.h"
#include "keys/numbertext.h"

namespace vor {
namespace {

constexpr const char* kInvalidText = "Invalid keystroke list, line %d: %s";

// The tokens are views into the caller's text, which must outlive them and the reader.
class TTokenReader {
public:
    explicit TTokenReader(std::string_view text) noexcept : text_(text) {}

    // The next "<", ">", "=" or word; empty at the end of the text.
    std::string_view Next() noexcept
    {
        // Newlines are counted as they are skipped, so line_ is the line of the token read last.
        // The cast is needed because std::isspace is undefined for negative char values.
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])) != 0) {
            if (text_[pos_] == '\n')
                ++line_;
            ++pos_;
        }
        // Punctuation is a token by itself and also ends a word, so "end>" gives "end" and then
        // ">". At the end of the text start equals the size, for which substr yields an empty
        // view.
        const std::size_t start = pos_;
        if (pos_ < text_.size() && IsPunctuation(text_[pos_]))
            ++pos_;
        else
            while (pos_ < text_.size() && !IsPunctuation(text_[pos_]) &&
                   std::isspace(static_cast<unsigned char>(text_[pos_])) == 0)
                ++pos_;
        return text_.substr(start, pos_ - start);
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw EVorKeyError(Format(kInvalidText, line_, what.c_str()));
    }

    void Expect(std::string_view token)
    {
        const std::string_view found = Next();
        if (!codepage::AnsiSameText(found, token))
            Fail("expected '" + std::string(token) + "' but found '" + std::string(found) + "'");
    }

private:
    static bool IsPunctuation(char c) noexcept { return c == '<' || c == '>' || c == '='; }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

TShortCut ReadShortCut(const TTokenReader& reader, std::string_view value)
{
    // "38" gives 38, while "65536", "-1" and an empty token all fail.
    const auto number = TextToUInt16(value);
    if (!number)
        reader.Fail("'" + std::string(value) + "' is no shortcut");
    return *number;
}

// Reads the properties of one item up to its "end".
void ReadItem(TTokenReader& reader, TVorEditKeyStroke& item)
{
    // Text that stops inside an item cannot loop here: the empty name is not "end", and the "="
    // asked for next is not found, so Expect throws.
    for (std::string_view name = reader.Next(); !codepage::AnsiSameText(name, "end"); name = reader.Next()) {
        reader.Expect("=");
        const std::string_view value = reader.Next();
        if (codepage::AnsiSameText(name, "Command")) {
            const auto command = TextToCommand(value);
            if (!command)
                reader.Fail(std::string("'").append(value).append("' is no command"));
            item.SetCommand(*command);
        } else if (codepage::AnsiSameText(name, "ShortCut")) {
            item.SetShortCut(ReadShortCut(reader, value));
        } else if (codepage::AnsiSameText(name, "ShortCut2")) {
            item.SetShortCut2(ReadShortCut(reader, value));
        } else {
            reader.Fail("unknown property '" + std::string(name) + "'");
        }
    }
}

}  // namespace

std::string KeyStrokesToText(const TVorEditKeyStrokes& keystrokes)
{
    // Each item opens with its own line break, so an empty list becomes "<>", which reads back as
    // an empty list.
    std::string text = "<";
    for (std::int32_t i = 0; i < keystrokes.Count(); ++i) {
        const TVorEditKeyStroke& item = keystrokes.Items(i);
        text += "\n  item\n    Command = " + CommandToText(item.Command()) + "\n";
        // A shortcut of 0 can be left out because a newly added item starts with zero keys.
        if (item.ShortCut() != 0)
            text += "    ShortCut = " + std::to_string(item.ShortCut()) + "\n";
        if (item.ShortCut2() != 0)
            text += "    ShortCut2 = " + std::to_string(item.ShortCut2()) + "\n";
        text += "  end";
    }
    return text + ">";
}

void KeyStrokesFromText(std::string_view text, TVorEditKeyStrokes& keystrokes)
{
    // Read into a scratch list first, so a failure leaves the editor's map as it was.
    TVorEditKeyStrokes loaded(keystrokes.Owner());
    TTokenReader reader(text);
    reader.Expect("<");
    // At the end of the text the empty token is neither ">" nor "item", so a missing ">" fails
    // instead of looping.
    for (std::string_view token = reader.Next(); token != ">"; token = reader.Next()) {
        if (!codepage::AnsiSameText(token, "item"))
            reader.Fail("expected 'item' or '>' but found '" + std::string(token) + "'");
        // The item joins the scratch list before its properties are read, so its shortcuts are
        // checked against the items loaded from this text, not against the editor's map.
        ReadItem(reader, loaded.AddKeystroke());
    }
    if (const std::string_view rest = reader.Next(); !rest.empty())
        reader.Fail("unexpected '" + std::string(rest) + "' after the list");
    // This destroys the old items, so references to them must not be kept across a load.
    keystrokes.Assign(loaded);
}

}  // namespace vor
