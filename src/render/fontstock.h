// Font variants shared process-wide by font identity, and the per-drawer stock that selects them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/font.h"
#include "platform/fontsystem.h"

namespace vor {

// One style variant of a shared font: created on first use, measured once.
struct TheFontStyleData {
    std::unique_ptr<IFontHandle> Handle;
    std::int32_t CharWidth = 0;
    std::int32_t CharHeight = 0;
};

// Every style set (bold = bit 0 ... strike-out = bit 3) indexes one variant.
inline constexpr std::size_t kFontStyleVariants = 16;

struct TheSharedFontsInfo {
    // Stocks that hold the record.
    std::int32_t RefCount = 0;
    // Stocks that use its handles; the handles exist only while this is above 0.
    std::int32_t LockCount = 0;
    IFontSystem* Fonts = nullptr;
    TFont BaseFont;
    TLogFont BaseLogFont;
    std::array<TheFontStyleData, kFontStyleVariants> FontsData;
};

// The one registry of shared font records, in creation order.
class TheFontsInfoManager {
public:
    TheFontsInfoManager() = default;
    TheFontsInfoManager(const TheFontsInfoManager&) = delete;
    TheFontsInfoManager& operator=(const TheFontsInfoManager&) = delete;
    ~TheFontsInfoManager();

    // Finds or makes the record of the font and counts one more holder.
    TheSharedFontsInfo* AcquireFontsInfo(IFontSystem& fonts, const TFont& font);
    void ReleaseFontsInfo(TheSharedFontsInfo* info);
    void ActivateFontsInfo(TheSharedFontsInfo* info);
    void DeactivateFontsInfo(TheSharedFontsInfo* info);
    static void DestroyFontHandles(TheSharedFontsInfo* info);
    [[nodiscard]] TheSharedFontsInfo* FindFontsInfo(const IFontSystem& fonts, const TLogFont& description) const;
    [[nodiscard]] std::int32_t Count() const noexcept { return static_cast<std::int32_t>(fontsInfo_.size()); }

    // Italic, underline and strike-out do not change the identity: variants differ in them.
    [[nodiscard]] static TLogFont GetNormalizedLogFont(const TFont& font);

private:
    std::vector<std::unique_ptr<TheSharedFontsInfo>> fontsInfo_;
};

[[nodiscard]] TheFontsInfoManager& GetFontsInfoManager();

// The description of one style variant of a font: weight and the three flags from the style.
[[nodiscard]] TLogFont StyledLogFont(TLogFont description, TFontStyles style);

// A drawer's hold on one shared font: selects the variant of a style and knows its cell.
class TheFontStock {
public:
    TheFontStock(IFontSystem& fonts, const TFont& initialFont);
    TheFontStock(const TheFontStock&) = delete;
    TheFontStock& operator=(const TheFontStock&) = delete;
    ~TheFontStock();

    void SetBaseFont(const TFont& font);
    // Selects (creating and measuring on first use) the variant of the style.
    void SetStyle(TFontStyles style);
    void UnlockFontHandles();

    [[nodiscard]] std::int32_t CharWidth() const noexcept { return current_ != nullptr ? current_->CharWidth : 0; }
    [[nodiscard]] std::int32_t CharHeight() const noexcept { return current_ != nullptr ? current_->CharHeight : 0; }
    [[nodiscard]] const IFontHandle* CurrentFont() const noexcept;
    [[nodiscard]] TheSharedFontsInfo* SharedRecord() const noexcept { return record_; }

private:
    [[nodiscard]] std::unique_ptr<IFontHandle> CreateStyleFont(TFontStyles style);
    void LockFontHandles();
    void ReleaseSharedRecord();

    IFontSystem& fonts_;
    TheSharedFontsInfo* record_ = nullptr;
    bool handlesLocked_ = false;
    TheFontStyleData* current_ = nullptr;
};

}  // namespace vor
