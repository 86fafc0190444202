// The base of every language highlighter: token protocol, attributes, change hooks, settings.
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/charset.h"
#include "base/enumset.h"
#include "base/event.h"
#include "base/notifychain.h"
#include "base/object.h"
#include "base/registry.h"
#include "highlight/attributes.h"

namespace vor {

// Roles a caller may ask an attribute for without knowing the language.
enum TDefaultAttributeRole : int {
    arComment = 0,
    arIdentifier = 1,
    arKeyword = 2,
    arString = 3,
    arWhitespace = 4,
    arSymbol = 5,
};

enum class THighlighterCapability : std::uint8_t { capUserSettings = 0, capRegistry = 1 };
using THighlighterCapabilities = TEnumSet<THighlighterCapability>;

// A line scanner. For every line the caller sets the state the line begins in (ResetRangeState
// for the first line, SetRangeState with the stored value for any other), calls StartLine and
// reads tokens until AtLineEnd; RangeState is then the state the next line begins in. Tokens are
// contiguous and cover the line; one before the end may be empty. Nothing of an earlier scan is
// relied on, so one instance can serve any number of editors.
class TCustomHighlighter : public TObject {
public:
    TCustomHighlighter();
    ~TCustomHighlighter() override;

    // Attributes, sorted by name (letter case ignored). Null outside the list or for unknown roles.
    [[nodiscard]] virtual int AttributeCount() const;
    [[nodiscard]] virtual THighlighterAttributes* AttributeAt(int index) const;
    [[nodiscard]] virtual THighlighterAttributes* DefaultAttribute(int role) const = 0;

    [[nodiscard]] virtual std::string DefaultFilter() const;
    virtual void SetDefaultFilter(std::string value);
    // Whether the filter is part of the stored settings.
    [[nodiscard]] virtual bool IsFilterStored() const;
    [[nodiscard]] virtual TVorCharSet IdentifierChars() const;
    [[nodiscard]] const TVorCharSet& WordDelimiterChars() const noexcept { return wordDelimiterChars_; }
    virtual void SetWordDelimiterChars(const TVorCharSet& value);
    [[nodiscard]] virtual std::string SampleSource() const;
    virtual void SetSampleSource(std::string value);
    [[nodiscard]] virtual THighlighterCapabilities Capabilities() const;
    [[nodiscard]] virtual std::string LanguageName() const;

    // The token protocol.
    [[nodiscard]] virtual bool AtLineEnd() const = 0;
    [[nodiscard]] virtual std::int32_t RangeState() const;
    // Valid until the next StartLine.
    [[nodiscard]] virtual std::string_view TokenText() const = 0;
    [[nodiscard]] virtual THighlighterAttributes* TokenAttribute() const = 0;
    [[nodiscard]] virtual int TokenKind() const = 0;
    // 0-based offset of the token's first character in the line.
    [[nodiscard]] virtual std::int32_t TokenStart() const = 0;
    [[nodiscard]] virtual bool IsKeywordText(std::string_view text) const;
    virtual void NextToken() = 0;
    // Begins a line and scans its first token. No highlighter's tokens depend on the line index.
    virtual void StartLine(std::string_view line, std::int32_t lineIndex) = 0;
    virtual void SetRangeState(std::int32_t value);
    virtual void ResetRangeState();
    void SkipToLineEnd();

    // Scanning on from inside a line, so that a long line need not be walked from its start. After
    // a token, NextTokenStart and RangeState are a place to go on from; ResumeLine goes on from such
    // a place of the same line (`state` is the RangeState noted there) and gives the tokens the walk
    // from the line's start gives there. The line's start state is set first, as for StartLine:
    // a highlighter that cannot go on from inside a line, because its state at a token boundary is
    // more than its RangeState, says so and walks from the line's start to the place.
    [[nodiscard]] virtual bool CanResumeInLine() const;
    [[nodiscard]] std::int32_t NextTokenStart() const
    {
        return TokenStart() + static_cast<std::int32_t>(TokenText().size());
    }
    virtual void ResumeLine(std::string_view line, std::int32_t lineIndex, std::int32_t offset, std::int32_t state);

    // Colours of an outside IDE, where the highlighter can read them.
    virtual bool ImportUserSettings(int index);
    virtual void ListUserSettings(std::vector<std::string>& settings);
    // One subkey per attribute below rootKey\key; false when the key cannot be opened or an
    // attribute cannot be read or written (those before it keep what was done).
    virtual bool LoadSettingsFromRegistry(HKEY rootKey, std::string_view key);
    virtual bool SaveSettingsToRegistry(HKEY rootKey, std::string_view key);

    // Attributes of equal name take the source's look; a source of this class also gives its
    // sample; word delimiters, filter and Enabled are copied.
    virtual void Assign(const TCustomHighlighter& source);

    [[nodiscard]] bool Enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);

    // Hooks fired with this highlighter as sender on any attribute change and on Enabled changing.
    void AddChangeHook(const TNotifyMethod& handler);
    void RemoveChangeHook(const TNotifyMethod& handler);
    void AttributeChanged(TObject* sender);

protected:
    // Takes ownership; a second attribute of the same name (letter case ignored) raises.
    THighlighterAttributes* RegisterAttribute(std::unique_ptr<THighlighterAttributes> attribute);
    // Creates and registers an attribute with its default look.
    THighlighterAttributes* AddAttribute(std::string name, TFontStyles style = {}, TColor foreground = clNone,
                                         TColor background = clNone);
    // Binds every attribute's OnChange to AttributeChanged and captures its defaults. Called once
    // by each constructor after the attributes have their default look.
    void BindAttributeChanges();

    // The scanner's copy of the line: its characters are followed by a NUL, so a scanner may look
    // one past the last one. The line's end is its length; an inner NUL is an ordinary character.
    void KeepLine(std::string_view line)
    {
        assert(line.size() < static_cast<std::size_t>(INT32_MAX));
        line_.assign(line.data(), line.size());
    }
    [[nodiscard]] const char* LineChars() const noexcept { return line_.c_str(); }
    [[nodiscard]] std::int32_t LineLength() const noexcept { return static_cast<std::int32_t>(line_.size()); }

private:
    std::vector<std::unique_ptr<THighlighterAttributes>> attributes_;
    TVorNotifyEventChain changeHooks_;
    TVorCharSet wordDelimiterChars_;
    std::string defaultFilter_;
    std::string line_;
    bool enabled_ = true;
};

}  // namespace vor
