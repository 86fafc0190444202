/*
 * Asks the editorconfig library which properties apply to a file and turns the ones the editor
 * knows into typed rules. EditorConfigRulesFor walks the name and value pairs the library found
 * and passes each to Take, which ignores unknown names. A property that is absent or has an
 * unusable value stays unset, so callers can tell "no rule" from a rule of false.
 */
#include "app/editorconfigrules.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include <editorconfig/editorconfig.h>

namespace vor {
namespace {

// Widths beyond what the editor takes are a damaged file, not a wish.
std::optional<std::int32_t> WidthFrom(std::string_view value)
{
    std::int32_t width = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), width);
    // The whole value must be a number from 1 to 256. "8" gives 8; "4x" stops at the x, "tab" has
    // no digits and "257" is too wide, so each gives nothing.
    if (error != std::errc() || end != value.data() + value.size() || width < 1 || width > 256)
        return std::nullopt;
    return width;
}

std::optional<bool> SwitchFrom(std::string_view value)
{
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    // Any other word, such as "unset", is no rule rather than false.
    return std::nullopt;
}

void Take(TEditorConfigRules& rules, std::string_view name, std::string_view value)
{
    if (name == "indent_style") {
        if (value == "tab")
            rules.IndentWithTabs = true;
        else if (value == "space")
            rules.IndentWithTabs = false;
    } else if (name == "indent_size") {
        rules.IndentSize = WidthFrom(value);
    } else if (name == "tab_width") {
        rules.TabWidth = WidthFrom(value);
    } else if (name == "end_of_line") {
        if (value == "lf")
            rules.EndOfLine = TLineBreakStyle::lbsLf;
        else if (value == "crlf")
            rules.EndOfLine = TLineBreakStyle::lbsCrLf;
        else if (value == "cr")
            rules.EndOfLine = TLineBreakStyle::lbsCr;
    } else if (name == "trim_trailing_whitespace") {
        rules.TrimTrailingWhitespace = SwitchFrom(value);
    } else if (name == "insert_final_newline") {
        rules.InsertFinalNewline = SwitchFrom(value);
    } else if (name == "charset") {
        // Latin-1 is read as Windows-1252, which differs from it only in the bytes 0x80 to 0x9F.
        // Values such as "utf-16le" set nothing.
        if (value == "utf-8")
            rules.Charset = TTextEncoding::Utf8;
        else if (value == "latin1")
            rules.Charset = TTextEncoding::Windows1252;
    }
}

}  // namespace

TEditorConfigRules EditorConfigRulesFor(const std::string& fileName)
{
    TEditorConfigRules rules;
    std::error_code error;
    // The library accepts only a full path, so a relative name is resolved against the current
    // folder. The error_code form reports a failure without throwing.
    const std::string path = fileName.empty() ? std::string() : std::filesystem::absolute(fileName, error).string();
    if (path.empty() || error)
        return rules;
    // Frees the handle on every return below, including a failed parse.
    const std::unique_ptr<void, int (*)(editorconfig_handle)> handle(editorconfig_handle_init(),
                                                                      editorconfig_handle_destroy);
    if (!handle || editorconfig_parse(path.c_str(), handle.get()) != 0)
        return rules;
    const int count = editorconfig_handle_get_name_value_count(handle.get());
    for (int i = 0; i < count; ++i) {
        const char* name = nullptr;
        const char* value = nullptr;
        // Both strings belong to the handle; Take keeps only values converted from them, so the
        // rules may outlive it.
        editorconfig_handle_get_name_value(handle.get(), i, &name, &value);
        if (name && value)
            Take(rules, name, value);
    }
    return rules;
}

}  // namespace vor
