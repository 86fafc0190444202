/*
 * Keeps a highlighter's attributes in a vector sorted by name, passes their changes on to the
 * hooks, loads and saves them through the registry, and gives plain defaults for what a language
 * need not override. A derived constructor adds its attributes first and then calls
 * BindAttributeChanges. From then on an attribute's OnChange leads to AttributeChanged, which
 * fires the hooks.
 */
#include "highlight/highlighter.h"

#include <algorithm>
#include <typeinfo>

#include "base/codepage.h"
#include "base/exceptions.h"

namespace vor {

namespace {

// The underscore is not in the list, so a name such as max_size is not split by it.
constexpr std::string_view kWordDelimiters = "!\"'()*+,-./:;=?[\\]^{|}";

TVorCharSet CharSetOf(std::string_view chars)
{
    TVorCharSet set;
    for (const char c : chars)
        set.set(static_cast<unsigned char>(c));
    return set;
}

}  // namespace

TCustomHighlighter::TCustomHighlighter() : changeHooks_(this), wordDelimiterChars_(CharSetOf(kWordDelimiters)) {}

TCustomHighlighter::~TCustomHighlighter() = default;

int TCustomHighlighter::AttributeCount() const { return static_cast<int>(attributes_.size()); }

THighlighterAttributes* TCustomHighlighter::AttributeAt(int index) const
{
    if (index < 0 || index >= AttributeCount())
        return nullptr;
    return attributes_[static_cast<std::size_t>(index)].get();
}

std::string TCustomHighlighter::DefaultFilter() const { return defaultFilter_; }

void TCustomHighlighter::SetDefaultFilter(std::string value) { defaultFilter_ = std::move(value); }

bool TCustomHighlighter::IsFilterStored() const { return true; }

TVorCharSet TCustomHighlighter::IdentifierChars() const
{
    // Takes in codes 33 to 255, which leaves out only the control characters below 33 and the
    // space.
    TVorCharSet set;
    for (int c = '!'; c <= 255; ++c)
        set.set(static_cast<std::size_t>(c));
    return set;
}

void TCustomHighlighter::SetWordDelimiterChars(const TVorCharSet& value) { wordDelimiterChars_ = value; }

std::string TCustomHighlighter::SampleSource() const { return {}; }

void TCustomHighlighter::SetSampleSource(std::string) {}

THighlighterCapabilities TCustomHighlighter::Capabilities() const
{
    return {THighlighterCapability::capRegistry};
}

std::string TCustomHighlighter::LanguageName() const { return "<Unknown>"; }

// One constant state suits languages whose lines do not depend on the lines before; others
// override this together with the two setters.
std::int32_t TCustomHighlighter::RangeState() const { return 0; }

bool TCustomHighlighter::IsKeywordText(std::string_view) const { return false; }

void TCustomHighlighter::SetRangeState(std::int32_t) {}

void TCustomHighlighter::ResetRangeState() {}

void TCustomHighlighter::SkipToLineEnd()
{
    while (!AtLineEnd())
        NextToken();
}

bool TCustomHighlighter::CanResumeInLine() const { return false; }

// Without a way to go on from inside the line, the walk from its start leads there.
void TCustomHighlighter::ResumeLine(std::string_view line, std::int32_t lineIndex, std::int32_t offset, std::int32_t)
{
    // The noted state is not needed here, as the walk builds it again from the line's start state.
    // With tokens starting at 0, 4 and 9 and an offset of 9, NextToken runs twice.
    StartLine(line, lineIndex);
    while (!AtLineEnd() && TokenStart() < offset)
        NextToken();
}

bool TCustomHighlighter::ImportUserSettings(int) { return false; }

void TCustomHighlighter::ListUserSettings(std::vector<std::string>& settings) { settings.clear(); }

bool TCustomHighlighter::LoadSettingsFromRegistry(HKEY rootKey, std::string_view key)
{
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        if (!registry.OpenKeyReadOnly(key))
            return false;
        // all_of stops at the first attribute that fails, so those after it are not read.
        return std::all_of(attributes_.begin(), attributes_.end(),
                           [&](const auto& attribute) { return attribute->LoadAttributeFromRegistry(registry); });
    } catch (const std::exception&) {
        return false;
    }
}

bool TCustomHighlighter::SaveSettingsToRegistry(HKEY rootKey, std::string_view key)
{
    try {
        TRegistry registry;
        registry.SetRootKey(rootKey);
        if (!registry.OpenKey(key, true))
            return false;
        // The result is kept in a variable so that the key is closed before returning, also when
        // an attribute could not be written.
        const bool written = std::all_of(attributes_.begin(), attributes_.end(), [&](const auto& attribute) {
            return attribute->SaveAttributeToRegistry(registry);
        });
        registry.CloseKey();
        return written;
    } catch (const std::exception&) {
        return false;
    }
}

void TCustomHighlighter::Assign(const TCustomHighlighter& source)
{
    for (int i = 0; i < AttributeCount(); ++i) {
        THighlighterAttributes* own = AttributeAt(i);
        // Names are compared exactly here, letter case included; an attribute without a namesake
        // in the source keeps its look.
        for (int j = 0; j < source.AttributeCount(); ++j)
            if (THighlighterAttributes* theirs = source.AttributeAt(j); theirs->Name() == own->Name())
                own->Assign(*theirs);
    }
    // No language highlighter derives from another, so "of this class" is the exact class.
    if (typeid(source) == typeid(*this))
        SetSampleSource(source.SampleSource());
    wordDelimiterChars_ = source.wordDelimiterChars_;
    SetDefaultFilter(source.DefaultFilter());
    // Comes last, so hooks fired by a changed Enabled find the filter and delimiters already
    // copied.
    SetEnabled(source.Enabled());
}

void TCustomHighlighter::SetEnabled(bool value)
{
    // Without this test, setting the same value again would fire the hooks for nothing.
    if (enabled_ == value)
        return;
    enabled_ = value;
    AttributeChanged(this);
}

void TCustomHighlighter::AddChangeHook(const TNotifyMethod& handler) { changeHooks_.Add(handler); }

void TCustomHighlighter::RemoveChangeHook(const TNotifyMethod& handler) { changeHooks_.Remove(handler); }

void TCustomHighlighter::AttributeChanged(TObject*) { changeHooks_.Fire(); }

THighlighterAttributes* TCustomHighlighter::RegisterAttribute(std::unique_ptr<THighlighterAttributes> attribute)
{
    // Finds the first name not less than the new one. An equal name can only stand at that place,
    // so a single comparison detects a duplicate. With "Comment" and "String" present,
    // "Identifier" goes in at index 1, while "comment" raises.
    const auto position = std::lower_bound(
        attributes_.begin(), attributes_.end(), attribute->Name(),
        [](const auto& a, const std::string& name) { return codepage::AnsiCompareText(a->Name(), name) < 0; });
    if (position != attributes_.end() && codepage::AnsiSameText((*position)->Name(), attribute->Name()))
        throw EVorHighlighterError("String list does not allow duplicates");
    // The insertion moves the owning pointers but not the attributes, so the pointer returned here
    // stays good when later attributes are added.
    return attributes_.insert(position, std::move(attribute))->get();
}

THighlighterAttributes* TCustomHighlighter::AddAttribute(std::string name, TFontStyles style, TColor foreground,
                                                         TColor background)
{
    auto attribute = std::make_unique<THighlighterAttributes>(std::move(name));
    // The background comes before the foreground in this call, the reverse of this method's own
    // parameters.
    attribute->SetColorsAndStyle(background, foreground, style);
    return RegisterAttribute(std::move(attribute));
}

void TCustomHighlighter::BindAttributeChanges()
{
    // The handler keeps a plain `this`, which holds because the highlighter owns the attributes.
    // Binding after the default looks are set keeps that setup from reaching the hooks.
    for (auto it = attributes_.rbegin(); it != attributes_.rend(); ++it) {
        (*it)->OnChange = [this](TObject* sender) { AttributeChanged(sender); };
        (*it)->CaptureDefaults();
    }
}

}  // namespace vor
