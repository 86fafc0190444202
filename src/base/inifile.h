// INI files: plain "[Section]" and "Key=Value" text, read whole and written back in one piece.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vor {

// Decimal, or hexadecimal after "0x"/"0X" when the text is longer than two characters; a value
// that does not fit 32 bits, or any other text, is no integer. Hex digits give the bit pattern,
// so 0xFFFFFFFF is -1.
[[nodiscard]] bool TryStrToInt(std::string_view text, std::int32_t& value) noexcept;

// Section and key names compare without regard to letter case and keep the order they were
// first written in. Comment and other lines that hold no key survive a rewrite.
class TIniFile {
public:
    // Reads the file when it exists; a missing file reads as empty. Raises EFileError when it
    // exists but cannot be read or is no regular file.
    explicit TIniFile(std::string fileName);
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;
    // Writes pending changes; failures are lost here, so callers that care call UpdateFile.
    ~TIniFile();

    [[nodiscard]] const std::string& FileName() const noexcept { return fileName_; }

    [[nodiscard]] std::string ReadString(std::string_view section, std::string_view ident,
                                         std::string_view defaultValue) const;
    // A missing key or a text that is no integer (see TryStrToInt) gives the default.
    [[nodiscard]] std::int32_t ReadInteger(std::string_view section, std::string_view ident,
                                           std::int32_t defaultValue) const;
    [[nodiscard]] bool ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const;
    // Names and values are single lines: a line break in any of them raises Exception.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view ident, std::int32_t value);
    void WriteBool(std::string_view section, std::string_view ident, bool value);

    [[nodiscard]] bool SectionExists(std::string_view section) const;
    [[nodiscard]] bool ValueExists(std::string_view section, std::string_view ident) const;
    // Adds an empty section unless it exists.
    void AddSection(std::string_view section);
    [[nodiscard]] std::vector<std::string> ReadSections() const;
    // The keys of a section, in file order.
    [[nodiscard]] std::vector<std::string> ReadSection(std::string_view section) const;
    void EraseSection(std::string_view section);
    void DeleteKey(std::string_view section, std::string_view ident);

    // Writes the file when anything changed, creating missing folders, the way a document is
    // saved (SaveFileAtomically). Raises EFileError naming the file and the reason.
    void UpdateFile();

private:
    // A key of empty name holds a line kept verbatim (comment, blank or malformed).
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    void Parse(std::string_view text);
    [[nodiscard]] std::string Render() const;
    [[nodiscard]] const Section* FindSection(std::string_view name) const;
    [[nodiscard]] Section* FindSection(std::string_view name);
    [[nodiscard]] static const Entry* FindEntry(const Section& section, std::string_view ident);

    std::string fileName_;
    // The first section has no name: lines before any header.
    std::vector<Section> sections_;
    bool modified_ = false;
};

}  // namespace vor
