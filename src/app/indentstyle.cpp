/*
 * Chooses tabs or blanks and the indent width for an editor, settling each question on its own: an
 * .editorconfig rule wins, then what the text shows if detection is on, then the stored
 * preferences. The preferences are one variable shared by every document, so SetIndentPreferences
 * changes it and then runs AdoptIndentStyle again on each open document.
 */
#include "app/indentstyle.h"

#include <cstdint>
#include <map>
#include <string_view>

#include "app/editorconfigrules.h"
#include "app/editordocument.h"
#include "app/editorform.h"
#include "editor/customvoredit.h"
#include "text/stringlist.h"

namespace vor {

namespace {

TIndentSettings indentPreferences;

}  // namespace

std::optional<bool> IndentedWithTabs(const TVorEditStringList& lines) noexcept
{
    std::int64_t tabs = 0;
    std::int64_t blanks = 0;
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.LineView(i);
        if (line.empty())
            continue;
        if (line.front() == '\t')
            ++tabs;
        else if (line.front() == ' ')
            ++blanks;
    }
    if (tabs == 0 && blanks == 0)
        return std::nullopt;
    // A tie counts as blanks: 3 tab lines against 3 blank lines give false.
    return tabs > blanks;
}

std::int32_t DetectedIndentWidth(const TVorEditStringList& lines) noexcept
{
    // Counts only the rises from one line to the next. Indents 0, 4, 8, 4, 8 rise by 4 three
    // times, so steps is {4: 3} and the width is 4.
    std::map<std::size_t, std::int64_t> steps;
    std::size_t previous = 0;
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.LineView(i);
        const std::size_t indent = line.find_first_not_of(' ');
        // Blank lines say nothing, and lines indented with tabs have no width in blanks.
        if (indent == std::string_view::npos || line[indent] == '\t')
            continue;
        if (indent > previous)
            ++steps[indent - previous];
        previous = indent;
    }
    std::size_t common = 0;
    std::int64_t count = 0;
    // The map goes through the steps in ascending order and a later one needs a higher count, so
    // the smaller step wins a tie: {2: 3, 4: 3} gives 2.
    for (const auto& [step, times] : steps) {
        if (times > count) {
            common = step;
            count = times;
        }
    }
    return common == 2 || common == 3 || common == 4 || common == 8 ? static_cast<std::int32_t>(common) : 0;
}

void AdoptIndentStyle(TCustomVorEdit& editor, const std::string& fileName)
{
    const TIndentSettings& preferred = indentPreferences;
    const TEditorConfigRules rules = EditorConfigRulesFor(fileName);
    // The tab width is not detected from the text, so only a rule or the preference sets it.
    editor.SetTabWidth(rules.TabWidth.value_or(preferred.TabWidth));
    const std::optional<bool> shown = preferred.DetectFromFile ? IndentedWithTabs(editor.Lines()) : std::nullopt;
    const bool tabs = rules.IndentWithTabs.value_or(shown.value_or(preferred.IndentWithTabs));
    TVorEditorOptions options = editor.Options();
    if (tabs)
        options.Exclude(TVorEditorOption::eoTabsToSpaces);
    else
        options.Include(TVorEditorOption::eoTabsToSpaces);
    // Tab steps by the indent width, as the file is indented: smart tabs would align it under a
    // word of the line above instead (with tabs, by blanks).
    options.Exclude(TVorEditorOption::eoSmartTabs);
    editor.SetOptions(options);
    // A tab is one level where the text is indented with tabs.
    const std::int32_t detected = preferred.DetectFromFile ? DetectedIndentWidth(editor.Lines()) : 0;
    editor.SetIndentWidth(tabs ? 0 : rules.IndentSize.value_or(detected != 0 ? detected : preferred.IndentWidth));
}

const TIndentSettings& IndentPreferences() noexcept { return indentPreferences; }

void SetIndentPreferences(const TIndentSettings& preferences)
{
    // Stored before the loop, because AdoptIndentStyle reads the variable and not the parameter.
    indentPreferences = preferences;
    ForEachOpenEditorDocument([](TEditor& document) { AdoptIndentStyle(document.Form()->VorEditor(), document.FileName()); });
}

}  // namespace vor
