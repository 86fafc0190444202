/*
 * Holds the colours and font style of one highlighted element, tells a listener when they change,
 * and moves them to and from the registry. The program's own storage is a subkey named after the
 * attribute. The import from the outside IDE opens a registry object of its own, parses either one
 * comma-separated value or a key of named values, and reports exceptions on the way as false.
 * Loading goes through the setters, so a listener may be called several times during one load.
 */
#include "highlight/attributes.h"

#include <array>
#include <utility>

#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/inifile.h"

namespace vor {

namespace {

// The outside IDE stores colours as indexes into the sixteen standard colours.
constexpr std::array<TColor, 16> kIdePalette = {
    clBlack, clMaroon, clGreen,  clOlive, clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,   clYellow, clBlue, clFuchsia, clAqua, clWhite,
};

// An index that is no number or lies outside the palette fails the import.
TColor IdeColor(std::int32_t index)
{
    // Guards the array access below. Index 11 gives clYellow; -1 and 16 throw, which
    // LoadFromIdeRegistry turns into false.
    if (index < 0 || index >= static_cast<std::int32_t>(kIdePalette.size()))
        throw ERegistryException(Format("Invalid colour index %d", index));
    return kIdePalette[static_cast<std::size_t>(index)];
}

TColor IdeColor(std::string_view field)
{
    std::int32_t index = 0;
    if (!TryStrToInt(field, index))
        throw ERegistryException("Invalid colour index");
    return IdeColor(index);
}

// "FALSE" in any case and "0" are false; every other text is true.
bool IdeFlag(std::string_view text)
{
    return !(codepage::AnsiSameText(text, "FALSE") || text == "0");
}

TFontStyles IdeStyle(bool bold, bool italic, bool underline)
{
    // Strikeout has no source in either format, so an import removes it: SetStyle replaces the
    // whole set.
    TFontStyles style;
    if (bold)
        style.Include(TFontStyle::fsBold);
    if (italic)
        style.Include(TFontStyle::fsItalic);
    if (underline)
        style.Include(TFontStyle::fsUnderline);
    return style;
}

// Splits at commas into exactly `count` fields; missing ones are empty, the last takes the rest.
template <std::size_t count>
std::array<std::string_view, count> SplitFields(std::string_view text)
{
    // The fields are views into the caller's text, which has to outlive them. With three fields,
    // "a,b" gives "a", "b" and an empty one.
    std::array<std::string_view, count> fields{};
    for (std::size_t i = 0; i < count && !text.empty(); ++i) {
        const auto comma = i + 1 < count ? text.find(',') : std::string_view::npos;
        fields[i] = text.substr(0, comma);
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    }
    return fields;
}

constexpr std::string_view kBackground = "Background";
constexpr std::string_view kForeground = "Foreground";
constexpr std::string_view kStyle = "Style";

}  // namespace

THighlighterAttributes::THighlighterAttributes(std::string name) : name_(std::move(name)) {}

void THighlighterAttributes::NotifyChanged()
{
    if (OnChange)
        OnChange(this);
}

void THighlighterAttributes::SetBackground(TColor value)
{
    if (background_ == value)
        return;
    background_ = value;
    NotifyChanged();
}

void THighlighterAttributes::SetForeground(TColor value)
{
    if (foreground_ == value)
        return;
    foreground_ = value;
    NotifyChanged();
}

void THighlighterAttributes::SetStyle(TFontStyles value)
{
    if (style_ == value)
        return;
    style_ = value;
    NotifyChanged();
}

void THighlighterAttributes::SetColorsAndStyle(TColor background, TColor foreground, TFontStyles style)
{
    // Compared before the fields are overwritten. One call gives at most one notification, sent
    // when all three values are in place.
    const bool changed = background_ != background || foreground_ != foreground || style_ != style;
    background_ = background;
    foreground_ = foreground;
    style_ = style;
    if (changed)
        NotifyChanged();
}

void THighlighterAttributes::Assign(const THighlighterAttributes& source)
{
    // The name is copied without a notification of its own; it also decides which registry key is
    // used afterwards.
    name_ = source.name_;
    SetColorsAndStyle(source.background_, source.foreground_, source.style_);
}

void THighlighterAttributes::CaptureDefaults() noexcept
{
    defaultBackground_ = background_;
    defaultForeground_ = foreground_;
    defaultStyle_ = style_;
}

void THighlighterAttributes::SetStyleFromBits(std::int32_t bits)
{
    // Built up one member at a time, each step that changes the style notifying.
    SetStyle((bits & 1) != 0 ? TFontStyles{TFontStyle::fsBold} : TFontStyles{});
    // A value of 5 gives bold from the step above and then adds underline here; bits above 8 are
    // ignored.
    constexpr std::pair<int, TFontStyle> kMore[] = {
        {2, TFontStyle::fsItalic}, {4, TFontStyle::fsUnderline}, {8, TFontStyle::fsStrikeOut}};
    // Include works on a copy; applied to style_ itself, it would leave SetStyle no difference to
    // find and no notification would follow.
    for (const auto& [bit, member] : kMore)
        if ((bits & bit) != 0)
            SetStyle(TFontStyles(style_).Include(member));
}

bool THighlighterAttributes::LoadAttributeFromRegistry(TRegistry& registry)
{
    const std::string oldPath = registry.CurrentPath();
    if (!registry.OpenKeyReadOnly(name_))
        return false;
    // A missing value leaves that property as it is, so a partly filled key still counts as
    // loaded.
    if (registry.ValueExists(kBackground))
        SetBackground(registry.ReadInteger(kBackground));
    if (registry.ValueExists(kForeground))
        SetForeground(registry.ReadInteger(kForeground));
    if (registry.ValueExists(kStyle))
        SetStyleFromBits(registry.ReadInteger(kStyle));
    // Returns the caller's registry object to the key it had open; the leading backslash makes the
    // path start at the root instead of below name_.
    registry.OpenKey("\\" + oldPath, false);
    return true;
}

bool THighlighterAttributes::SaveAttributeToRegistry(TRegistry& registry)
{
    const std::string oldPath = registry.CurrentPath();
    if (!registry.OpenKey(name_, true))
        return false;
    registry.WriteInteger(kBackground, background_);
    registry.WriteInteger(kForeground, foreground_);
    // The mask keeps the four bits that SetStyleFromBits can read back: bold with underline is
    // stored as 5.
    registry.WriteInteger(kStyle, static_cast<std::int32_t>(style_.Bits() & 0xFU));
    registry.OpenKey("\\" + oldPath, false);
    return true;
}

bool THighlighterAttributes::LoadFromIdeRegistry(HKEY rootKey, std::string_view keyPath, std::string_view valueName,
                                                 bool oldFormat)
{
    // Covers opening, reading and colour conversion, so the caller gets a plain false instead of
    // an exception.
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        return oldFormat ? LoadOldIdeFormat(registry, keyPath, valueName) : LoadNewIdeFormat(registry, keyPath, valueName);
    } catch (const std::exception&) {
        return false;
    }
}

bool THighlighterAttributes::LoadOldIdeFormat(TRegistry& registry, std::string_view keyPath,
                                              std::string_view valueName)
{
    if (!registry.OpenKeyReadOnly(keyPath) || !registry.ValueExists(valueName))
        return false;
    // Fields: two unused, style letters, default text colour, default background, text, background.
    const std::string text = registry.ReadString(valueName);
    // In ",,BU,1,0,3,11" the letters give bold and underline, the 1 selects clWindowText, and the
    // 0 after it leaves the background to index 11, clYellow.
    const auto f = SplitFields<7>(text);
    // A colour marked as default is not looked up, so its index field may then be empty or out of
    // range.
    SetBackground(f[4] == "1" ? clWindow : IdeColor(f[6]));
    SetForeground(f[3] == "1" ? clWindowText : IdeColor(f[5]));
    const auto has = [&](char letter) { return f[2].find(letter) != std::string_view::npos; };
    SetStyle(IdeStyle(has('B'), has('I'), has('U')));
    return true;
}

bool THighlighterAttributes::LoadNewIdeFormat(TRegistry& registry, std::string_view keyPath,
                                              std::string_view valueName)
{
    // In this format the element has a key of its own, where the old one packs everything into a
    // single value.
    if (!registry.OpenKeyReadOnly(std::string(keyPath) + "\\" + std::string(valueName)))
        return false;
    constexpr std::string_view kNames[] = {"Foreground Color", "Background Color", "Bold", "Italic",
                                           "Underline", "Default Foreground", "Default Background"};
    // All names are checked before the first setter runs, so an incomplete key changes nothing.
    for (const std::string_view name : kNames)
        if (!registry.ValueExists(name))
            return false;
    SetBackground(IdeFlag(registry.ReadString("Default Background")) ? clWindow
                                                                      : IdeColor(registry.ReadInteger("Background Color")));
    SetForeground(IdeFlag(registry.ReadString("Default Foreground")) ? clWindowText
                                                                      : IdeColor(registry.ReadInteger("Foreground Color")));
    SetStyle(IdeStyle(IdeFlag(registry.ReadString("Bold")), IdeFlag(registry.ReadString("Italic")),
                      IdeFlag(registry.ReadString("Underline"))));
    return true;
}

}  // namespace vor
