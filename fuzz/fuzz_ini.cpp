// The INI reader on any file content: everything it reads must survive a rewrite. The first byte
// chooses a key to write (its value is the rest of the input's first line); the file is then
// written, read by a second reader, and every section, key and value of the first must read the
// same there. Each value is also read as an integer and as a boolean.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/inifile.h"
#include "fuzzsupport.h"

namespace vor::fuzz {
namespace {

// Every section's keys and the value each reads as, in the reader's order.
using TIniContent = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

TIniContent ContentOf(const TIniFile& ini)
{
    TIniContent content;
    for (const std::string& section : ini.ReadSections()) {
        Check(ini.SectionExists(section), "a listed section exists");
        auto& keys = content.emplace_back(section, std::vector<std::pair<std::string, std::string>>{}).second;
        for (const std::string& key : ini.ReadSection(section)) {
            Check(ini.ValueExists(section, key), "a listed key exists");
            keys.emplace_back(key, ini.ReadString(section, key, "\x01missing"));
            (void)ini.ReadInteger(section, key, 0);
            (void)ini.ReadBool(section, key, false);
        }
    }
    return content;
}

std::string_view FirstLine(std::string_view text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace
}  // namespace vor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vor::fuzz;
    TFuzzInput input(data, size);
    const std::uint8_t choice = input.Byte();
    const std::string section = "S" + std::to_string(choice % 4);
    const std::string key = "k" + std::to_string(choice / 4 % 8);
    // Blanks around a value are not kept by the file form.
    const std::string value(Trimmed(FirstLine(input.Rest())));
    WritePrivateFile(input.Rest());

    TIniContent written;
    {
        vor::TIniFile ini(PrivateFileName());
        (void)ContentOf(ini);
        if ((choice & 0x80) != 0)
            ini.EraseSection(section);
        ini.WriteString(section, key, value);
        Check(ini.ReadString(section, key, "") == value, "a value written reads back");
        written = ContentOf(ini);
        ini.UpdateFile();
    }
    vor::TIniFile again(PrivateFileName());
    Check(ContentOf(again) == written, "what was read reads the same after the file is rewritten");
    return 0;
}
