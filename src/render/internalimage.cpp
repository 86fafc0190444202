/*
 * Caches built-in bitmaps by upper-cased name and draws numbered glyphs from them. Each
 * TVorInternalImage takes a use of its bitmap in the constructor and gives it back in the
 * destructor; the last use frees the bitmap, and the last bitmap frees the cache. DrawGlyph treats
 * the bitmap as equal cells side by side and fits a cell to the line height.
 */
#include "render/internalimage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/codepage.h"
#include "platform/canvas.h"
#include "render/glyphstrip.h"

namespace vor {

namespace {

struct TInternalResource {
    std::int32_t UsageCount = 0;
    std::string Name;  // upper case
    std::unique_ptr<TBitmap> Bitmap;
};

// Created on first use, freed when it becomes empty.
std::unique_ptr<std::vector<TInternalResource>>& Resources()
{
    static std::unique_ptr<std::vector<TInternalResource>> resources;
    return resources;
}

// The program's built-in pictures; an unknown name gives an empty one.
std::unique_ptr<TBitmap> LoadResource(const std::string& upperName)
{
    if (upperName == codepage::AnsiUpperCase(kInternalImagesName))
        return std::make_unique<TBitmap>(BookmarkGlyphStrip());
    return std::make_unique<TBitmap>();
}

const TBitmap* AcquireBitmap(std::string_view name)
{
    auto& resources = Resources();
    if (resources == nullptr)
        resources = std::make_unique<std::vector<TInternalResource>>();
    const std::string upperName = codepage::AnsiUpperCase(name);
    for (TInternalResource& resource : *resources)
        if (resource.Name == upperName) {
            ++resource.UsageCount;
            return resource.Bitmap.get();
        }
    // The new entry starts with its caller's use counted. The bitmap lives on the heap, so its
    // address holds when the vector grows.
    resources->push_back(TInternalResource{1, upperName, LoadResource(upperName)});
    return resources->back().Bitmap.get();
}

void ReleaseBitmap(const TBitmap* bitmap)
{
    auto& resources = Resources();
    const auto found = std::find_if(resources->begin(), resources->end(),
                                    [bitmap](const TInternalResource& r) { return r.Bitmap.get() == bitmap; });
    if (found == resources->end() || --found->UsageCount > 0)
        return;
    resources->erase(found);
    if (resources->empty())
        resources.reset();
}

}  // namespace

std::int32_t InternalBitmapCount()
{
    const auto& resources = Resources();
    return resources == nullptr ? 0 : static_cast<std::int32_t>(resources->size());
}

// bitmap_ must be initialised first, as both sizes read it. The width is rounded to nearest: 110
// pixels over 10 glyphs give (110 + 5) / 10 = 11. A count of 0 or less gives width 0, and
// DrawGlyph then draws nothing.
TVorInternalImage::TVorInternalImage(std::string_view resourceName, std::int32_t count)
    : bitmap_(AcquireBitmap(resourceName)),
      width_(count > 0 ? (bitmap_->Width + count / 2) / count : 0),
      height_(bitmap_->Height),
      count_(count)
{
}

TVorInternalImage::~TVorInternalImage() { ReleaseBitmap(bitmap_); }

void TVorInternalImage::DrawGlyph(ICanvas& canvas, std::int32_t number, std::int32_t x, std::int32_t y,
                                  std::int32_t lineHeight) const
{
    if (number < 0 || number >= count_)
        return;
    if (lineHeight >= height_) {
        canvas.DrawBitmap(x, y + (lineHeight - height_) / 2, *bitmap_,
                          TRect{number * width_, 0, (number + 1) * width_, height_});
        return;
    }
    // A 14-row glyph in a 10-pixel line starts at row 2 and shows rows 2 to 11.
    const std::int32_t top = (height_ - lineHeight) / 2;
    canvas.DrawBitmap(x, y, *bitmap_, TRect{number * width_, top, (number + 1) * width_, top + lineHeight});
}

}  // namespace vor
