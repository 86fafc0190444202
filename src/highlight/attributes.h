// A named token style (background, text colour, font style) with its change event and persistence.
#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/event.h"
#include "base/fontstyle.h"
#include "base/object.h"
#include "base/registry.h"

namespace vor {

class THighlighterAttributes : public TObject {
public:
    // Both colours clNone (the editor's colours apply) and no style.
    explicit THighlighterAttributes(std::string name);

    [[nodiscard]] const std::string& Name() const noexcept { return name_; }
    [[nodiscard]] TColor Background() const noexcept { return background_; }
    [[nodiscard]] TColor Foreground() const noexcept { return foreground_; }
    [[nodiscard]] TFontStyles Style() const noexcept { return style_; }
    // Each setter notifies only when the value changes.
    void SetBackground(TColor value);
    void SetForeground(TColor value);
    void SetStyle(TFontStyles value);
    // Sets all three and notifies once when any of them changed.
    void SetColorsAndStyle(TColor background, TColor foreground, TFontStyles style);

    // Copies the name, the colours and the style; notifies once when a colour or the style changed.
    void Assign(const THighlighterAttributes& source);

    // The values as they are now become the defaults; only values that differ from them are stored.
    void CaptureDefaults() noexcept;
    [[nodiscard]] bool IsBackgroundStored() const noexcept { return background_ != defaultBackground_; }
    [[nodiscard]] bool IsForegroundStored() const noexcept { return foreground_ != defaultForeground_; }
    [[nodiscard]] bool IsStyleStored() const noexcept { return style_ != defaultStyle_; }

    // Reads the colours of an outside IDE kept in the registry: the old format as one value of seven
    // comma-separated fields, the new one as a subkey of seven values. False when they are missing or
    // malformed; values set before a malformed one keep their new values.
    virtual bool LoadFromIdeRegistry(HKEY rootKey, std::string_view keyPath, std::string_view valueName,
                                     bool oldFormat);
    // The subkey named after the attribute, below the registry's open key, with the values
    // "Background", "Foreground" and "Style"; the registry's open key is the same afterwards.
    bool LoadAttributeFromRegistry(TRegistry& registry);
    bool SaveAttributeToRegistry(TRegistry& registry);

    // Called after any effective change, with this attribute as the sender.
    TNotifyEvent OnChange;

protected:
    virtual void NotifyChanged();

private:
    bool LoadOldIdeFormat(TRegistry& registry, std::string_view keyPath, std::string_view valueName);
    bool LoadNewIdeFormat(TRegistry& registry, std::string_view keyPath, std::string_view valueName);
    void SetStyleFromBits(std::int32_t bits);

    std::string name_;
    TColor background_ = clNone;
    TColor foreground_ = clNone;
    TFontStyles style_;
    TColor defaultBackground_ = clNone;
    TColor defaultForeground_ = clNone;
    TFontStyles defaultStyle_;
};

}  // namespace vor
