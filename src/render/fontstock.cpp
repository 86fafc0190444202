/*
 * Lets stocks share font handles: fonts with the same normalized description on the same font
 * system use one record, with a slot per style set. A stock takes its record in SetBaseFont;
 * SetStyle then locks the record, picks the slot, and creates and measures the font if the slot
 * has no handle. Two counts rule lifetimes: RefCount keeps the record in the registry, LockCount
 * keeps its handles. A stock must give up its lock before its hold, and ReleaseSharedRecord keeps
 * that order.
 */
#include "render/fontstock.h"

#include <algorithm>
#include <cassert>

namespace vor {

// ---- manager ----

TheFontsInfoManager& GetFontsInfoManager()
{
    static TheFontsInfoManager manager;
    return manager;
}

TheFontsInfoManager::~TheFontsInfoManager()
{
    // Each record left at the end is expected to be held by exactly one stock.
    while (!fontsInfo_.empty()) {
        TheSharedFontsInfo* info = fontsInfo_.back().get();
        assert(info->RefCount == 1);
        DestroyFontHandles(info);
        fontsInfo_.pop_back();
    }
}

// Bold stays in the identity, so a bold and a regular font of one face get separate records,
// though StyledLogFont sets the weight anew for each variant.
TLogFont TheFontsInfoManager::GetNormalizedLogFont(const TFont& font)
{
    TLogFont description;
    description.Height = font.Height;
    description.Weight = font.Style.Contains(TFontStyle::fsBold) ? 700 : 400;
    description.CharSet = font.Charset;
    description.Pitch = font.Pitch;
    description.FaceName = font.Name;
    return description;
}

TheSharedFontsInfo* TheFontsInfoManager::FindFontsInfo(const IFontSystem& fonts, const TLogFont& description) const
{
    for (const auto& info : fontsInfo_)
        if (info->Fonts == &fonts && info->BaseLogFont == description)
            return info.get();
    return nullptr;
}

TheSharedFontsInfo* TheFontsInfoManager::AcquireFontsInfo(IFontSystem& fonts, const TFont& font)
{
    const TLogFont description = GetNormalizedLogFont(font);
    TheSharedFontsInfo* info = FindFontsInfo(fonts, description);
    if (info == nullptr) {
        auto created = std::make_unique<TheSharedFontsInfo>();
        created->Fonts = &fonts;
        created->BaseFont = font;
        created->BaseLogFont = description;
        info = created.get();
        // Stocks keep raw pointers to records, so the vector holds them through unique_ptr: growth
        // moves the pointers, not the records.
        fontsInfo_.push_back(std::move(created));
    }
    ++info->RefCount;
    return info;
}

void TheFontsInfoManager::ReleaseFontsInfo(TheSharedFontsInfo* info)
{
    assert(info != nullptr);
    assert(info->LockCount < info->RefCount && "Call DeactivateFontsInfo before calling this.");
    if (info->RefCount >= 2) {
        --info->RefCount;
        return;
    }
    // The last hold is not counted down to 0: erasing the entry frees the record and any handles
    // left in it.
    std::erase_if(fontsInfo_, [info](const auto& held) { return held.get() == info; });
}

void TheFontsInfoManager::ActivateFontsInfo(TheSharedFontsInfo* info) { ++info->LockCount; }

void TheFontsInfoManager::DeactivateFontsInfo(TheSharedFontsInfo* info)
{
    --info->LockCount;
    // With two stocks locked, the first unlock goes from 2 to 1 and keeps the handles; the second
    // destroys them, while the record stays for its holders.
    if (info->LockCount == 0)
        DestroyFontHandles(info);
}

void TheFontsInfoManager::DestroyFontHandles(TheSharedFontsInfo* info)
{
    // The measured cells stay: a variant made again measures the same.
    for (TheFontStyleData& data : info->FontsData)
        data.Handle.reset();
}

TLogFont StyledLogFont(TLogFont description, TFontStyles style)
{
    description.Weight = style.Contains(TFontStyle::fsBold) ? 700 : 400;
    description.Italic = style.Contains(TFontStyle::fsItalic);
    description.Underline = style.Contains(TFontStyle::fsUnderline);
    description.StrikeOut = style.Contains(TFontStyle::fsStrikeOut);
    return description;
}

// ---- stock ----

TheFontStock::TheFontStock(IFontSystem& fonts, const TFont& initialFont) : fonts_(fonts) { SetBaseFont(initialFont); }

TheFontStock::~TheFontStock() { ReleaseSharedRecord(); }

const IFontHandle* TheFontStock::CurrentFont() const noexcept
{
    return current_ != nullptr ? current_->Handle.get() : nullptr;
}

void TheFontStock::SetBaseFont(const TFont& font)
{
    TheFontsInfoManager& manager = GetFontsInfoManager();
    // Acquiring before releasing matters when the font maps to the record already held: a sole
    // holder's count goes 1, 2, 1, and the handles and the selected style stay. The reverse order
    // would free them.
    TheSharedFontsInfo* info = manager.AcquireFontsInfo(fonts_, font);
    if (info == record_) {
        manager.ReleaseFontsInfo(info);
        return;
    }
    ReleaseSharedRecord();
    record_ = info;
    SetStyle(font.Style);
}

void TheFontStock::SetStyle(TFontStyles style)
{
    assert(record_ != nullptr);
    LockFontHandles();
    // Bold with strike-out is 1 + 8 = 9, so it takes slot 9.
    TheFontStyleData* data = &record_->FontsData[style.Bits() % kFontStyleVariants];
    if (data == current_)
        return;
    current_ = data;
    // Another stock on this record may have made the variant already; then its handle and cell are
    // used as they are.
    if (data->Handle != nullptr)
        return;
    data->Handle = CreateStyleFont(style);
    const TCellSize cell = fonts_.MeasureCell(*data->Handle);
    data->CharWidth = cell.Width;
    data->CharHeight = cell.Height;
}

std::unique_ptr<IFontHandle> TheFontStock::CreateStyleFont(TFontStyles style)
{
    return fonts_.CreateFont(StyledLogFont(record_->BaseLogFont, style));
}

void TheFontStock::LockFontHandles()
{
    if (handlesLocked_)
        return;
    GetFontsInfoManager().ActivateFontsInfo(record_);
    handlesLocked_ = true;
}

void TheFontStock::UnlockFontHandles()
{
    if (!handlesLocked_)
        return;
    GetFontsInfoManager().DeactivateFontsInfo(record_);
    handlesLocked_ = false;
    // The handles may be gone now; the next SetStyle must not take the old entry as still selected.
    current_ = nullptr;
}

void TheFontStock::ReleaseSharedRecord()
{
    if (record_ == nullptr)
        return;
    UnlockFontHandles();
    GetFontsInfoManager().ReleaseFontsInfo(record_);
    record_ = nullptr;
}

}  // namespace vor
