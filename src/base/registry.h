// A key-value "registry" store: integer and text values in a hierarchy of keys, kept in an INI file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"
#include "base/inifile.h"

namespace vor {

using HKEY = std::uint32_t;
constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000U;
constexpr HKEY HKEY_CURRENT_USER = 0x80000001U;
constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002U;
constexpr HKEY HKEY_USERS = 0x80000003U;

class ERegistryException : public Exception { using Exception::Exception; };

// The file behind every TRegistry made without one: $XDG_CONFIG_HOME/vormelin/registry.ini, or
// ~/.config/vormelin/registry.ini, unless the program sets another.
[[nodiscard]] std::string RegistryFileName();
void SetRegistryFileName(std::string fileName);

// One INI section per key, named by root and path ("HKEY_CURRENT_USER\Software\Vormelin").
// Key paths are separated by backslashes; one that starts with a backslash is absolute, any other
// is relative to the open key. Key and value names compare without regard to letter case. Changes
// reach the file on CloseKey and when the object goes away. Values are stored as text, so an
// integer is any value whose text is one (TryStrToInt).
class TRegistry {
public:
    TRegistry();
    explicit TRegistry(std::string fileName);
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;
    ~TRegistry();

    [[nodiscard]] HKEY RootKey() const noexcept { return rootKey_; }
    // Closes the open key; an unknown root holds no keys.
    void SetRootKey(HKEY value);
    // The open key's path, without a leading backslash; empty at the root or when none is open.
    [[nodiscard]] const std::string& CurrentPath() const noexcept { return currentPath_; }

    // False when the key is missing (and not to be created) or the path is malformed.
    bool OpenKey(std::string_view key, bool canCreate);
    bool OpenKeyReadOnly(std::string_view key);
    // Closes the open key and writes pending changes; raises EFileError when writing fails.
    void CloseKey();

    [[nodiscard]] bool KeyExists(std::string_view key) const;
    [[nodiscard]] bool ValueExists(std::string_view name) const;
    // The names of the open key's direct subkeys; the list is cleared first.
    void GetKeyNames(std::vector<std::string>& names) const;

    // Raises ERegistryException when the value is missing or holds no integer.
    [[nodiscard]] std::int32_t ReadInteger(std::string_view name) const;
    // A missing value reads as empty text.
    [[nodiscard]] std::string ReadString(std::string_view name) const;
    // Raise ERegistryException without an open key or with a key opened read-only.
    void WriteInteger(std::string_view name, std::int32_t value);
    void WriteString(std::string_view name, std::string_view value);

private:
    // The path a key names from the open key; false when it is malformed.
    [[nodiscard]] bool ResolvePath(std::string_view key, std::string& path) const;
    [[nodiscard]] std::string SectionOf(std::string_view path) const;
    bool Open(std::string_view key, bool canCreate, bool readOnly);
    void CheckWritable(std::string_view name) const;

    TIniFile store_;
    HKEY rootKey_ = HKEY_CURRENT_USER;
    std::string currentPath_;
    bool keyOpen_ = false;
    bool readOnly_ = false;
};

}  // namespace vor
