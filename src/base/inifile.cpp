/*
 * Keeps an INI file in memory as an ordered list of sections and entries, read once on
 * construction and written back whole by UpdateFile, which the destructor also calls. Parse and
 * Render mirror each other: lines that are no key=value pair are kept as they stand, so comments
 * and blank lines survive a rewrite. Section 0 has no name and holds what precedes the first
 * header; lookups by name skip it. Edits that change something set modified_, without which
 * nothing is written.
 */
#include "base/inifile.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/atomicsave.h"
#include "base/codepage.h"
#include "base/exceptions.h"
#include "base/fileio.h"

namespace vor {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) noexcept
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

int HexDigit(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void CheckSingleLine(std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos)
        throw Exception("An INI file cannot hold a line break in a name or value");
}

}  // namespace

// value is written only on success, so a failed parse leaves the caller's number alone.
// Hexadecimal takes no sign: "-0x10" goes down the decimal path and fails at the x.
bool TryStrToInt(std::string_view text, std::int32_t& value) noexcept
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Eight digits at most fill the 32 bits; the cast below then turns "0xFFFFFFFF" into -1.
        if (text.size() > 10)
            return false;
        std::uint32_t bits = 0;
        for (const char c : text.substr(2)) {
            const int d = HexDigit(c);
            if (d < 0)
                return false;
            bits = bits << 4 | static_cast<std::uint32_t>(d);
        }
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        // One past INT32_MAX is let through so that "-2147483648" parses; the check after the sign
        // is applied rejects it when positive. Stopping here also keeps a long digit string from
        // overflowing the 64-bit magnitude.
        if (magnitude > std::int64_t{INT32_MAX} + 1)
            return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX)
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    // Must exist before Parse, which appends to sections_.back() even when no header has been met
    // yet; name lookups start at index 1 because of it.
    sections_.push_back(Section{});
    std::error_code ec;
    if (std::filesystem::exists(fileName_, ec))
        Parse(ReadRegularFile(fileName_));
}

TIniFile::~TIniFile()
{
    try {
        UpdateFile();
    } catch (const std::exception&) {
        // Nothing to tell from a destructor; UpdateFile reports the same failure to those who ask.
    }
}

void TIniFile::Parse(std::string_view text)
{
    // Lines end at CR LF, LF or CR, so that no name or value read holds a CR: none written can,
    // and one read would not survive the next rewrite.
    while (!text.empty()) {
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        const bool pair = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        // In "a\r\nb" end is 1 and three characters go, so CR LF makes no empty line in between;
        // for a last line without a break the count is clamped to what is left.
        text.remove_prefix(std::min(end + (pair ? 2 : 1), text.size()));

        const std::string_view trimmed = Trim(line);
        const auto close = trimmed.rfind(']');
        if (!trimmed.empty() && trimmed.front() == '[' && close != std::string_view::npos) {
            sections_.push_back(Section{std::string(Trim(trimmed.substr(1, close - 1))), {}});
            continue;
        }
        const auto eq = trimmed.find('=');
        // An empty key marks a line kept untrimmed; "=x" belongs here too, having no name to look
        // up. A pair loses the blanks around its parts: "a = b" is rendered as "a=b".
        if (trimmed.empty() || trimmed.front() == ';' || eq == std::string_view::npos || eq == 0)
            sections_.back().entries.push_back(Entry{{}, std::string(line)});
        else
            sections_.back().entries.push_back(
                Entry{std::string(Trim(trimmed.substr(0, eq))), std::string(Trim(trimmed.substr(eq + 1)))});
    }
}

std::string TIniFile::Render() const
{
    std::string text;
    for (const Section& section : sections_) {
        if (&section != &sections_.front())
            text += "[" + section.name + "]\n";
        for (const Entry& entry : section.entries)
            text += entry.key.empty() ? entry.value + "\n" : entry.key + "=" + entry.value + "\n";
    }
    return text;
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const
{
    // The first match wins when a name occurs twice; later sections of that name are still listed
    // and rendered, but their values are not found.
    for (std::size_t i = 1; i < sections_.size(); ++i)
        if (codepage::AnsiSameText(sections_[i].name, name))
            return &sections_[i];
    return nullptr;
}

TIniFile::Section* TIniFile::FindSection(std::string_view name)
{
    return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

const TIniFile::Entry* TIniFile::FindEntry(const Section& section, std::string_view ident)
{
    for (const Entry& entry : section.entries)
        if (!entry.key.empty() && codepage::AnsiSameText(entry.key, ident))
            return &entry;
    return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident,
                                 std::string_view defaultValue) const
{
    const Section* s = FindSection(section);
    const Entry* e = s ? FindEntry(*s, ident) : nullptr;
    return std::string(e ? std::string_view(e->value) : defaultValue);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident,
                                   std::int32_t defaultValue) const
{
    std::int32_t value = 0;
    // The empty default makes a missing entry fail to parse, so it ends at defaultValue just like
    // text that is no number.
    return TryStrToInt(ReadString(section, ident, {}), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    CheckSingleLine(section);
    CheckSingleLine(ident);
    CheckSingleLine(value);
    // All three checks come first, so a refused value adds no section. The section is looked up
    // only after AddSection, whose push_back may move the sections in memory.
    AddSection(section);
    Section& s = *FindSection(section);
    if (const Entry* e = FindEntry(s, ident)) {
        // An equal value leaves modified_ alone, which spares a rewrite.
        if (e->value == value)
            return;
        const_cast<Entry*>(e)->value = std::string(value);
    } else {
        s.entries.push_back(Entry{std::string(ident), std::string(value)});
    }
    modified_ = true;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, std::int32_t value)
{
    WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

bool TIniFile::SectionExists(std::string_view section) const { return FindSection(section) != nullptr; }

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const
{
    const Section* s = FindSection(section);
    return s && FindEntry(*s, ident);
}

void TIniFile::AddSection(std::string_view section)
{
    if (FindSection(section))
        return;
    CheckSingleLine(section);
    sections_.push_back(Section{std::string(section), {}});
    modified_ = true;
}

std::vector<std::string> TIniFile::ReadSections() const
{
    std::vector<std::string> names;
    for (std::size_t i = 1; i < sections_.size(); ++i)
        names.push_back(sections_[i].name);
    return names;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const
{
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section))
        for (const Entry& entry : s->entries)
            if (!entry.key.empty())
                keys.push_back(entry.key);
    return keys;
}

void TIniFile::EraseSection(std::string_view section)
{
    // Goes backwards so that erasing shifts only sections already visited, removes every section
    // of that name, and stops at 1 to keep the unnamed one.
    for (std::size_t i = sections_.size(); i-- > 1;)
        if (codepage::AnsiSameText(sections_[i].name, section)) {
            sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(i));
            modified_ = true;
        }
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident)
{
    Section* s = FindSection(section);
    if (!s)
        return;
    if (const Entry* e = FindEntry(*s, ident)) {
        s->entries.erase(s->entries.begin() + (e - s->entries.data()));
        modified_ = true;
    }
}

void TIniFile::UpdateFile()
{
    if (!modified_)
        return;
    const std::filesystem::path target(fileName_);
    // An error from creating the folder is not examined; if the folder is still missing, the save
    // below raises.
    std::error_code ec;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    const std::string text = Render();
    SaveFileAtomically(fileName_, [&](int fd) { WriteAll(fd, text.data(), text.size(), fileName_); });
    // Reached only when the save raised nothing; after a failure the changes stay pending for a
    // later call or the destructor.
    modified_ = false;
}

}  // namespace vor
