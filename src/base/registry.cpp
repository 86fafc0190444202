/*
 * Lays a tree of keys over flat INI sections: the hierarchy exists only in the section names and
 * is recovered by comparing prefixes. Opening a key resolves its path and sets the open state,
 * which the value methods then use to pick the section they read or write. Reads without an open
 * key come back empty or false, except ReadInteger, which raises as the writes do.
 */
#include "base/registry.h"

#include <cstdlib>
#include <utility>

#include "base/codepage.h"

namespace vor {

namespace {

struct RootName {
    HKEY key;
    std::string_view name;
};

constexpr RootName kRootNames[] = {
    {HKEY_CLASSES_ROOT, "HKEY_CLASSES_ROOT"},
    {HKEY_CURRENT_USER, "HKEY_CURRENT_USER"},
    {HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE"},
    {HKEY_USERS, "HKEY_USERS"},
};

// An empty result marks an unknown root, on which KeyExists and Open give up.
std::string_view NameOfRoot(HKEY key) noexcept
{
    for (const RootName& root : kRootNames)
        if (root.key == key)
            return root.name;
    return {};
}

std::string DefaultRegistryFileName()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config)
        return std::string(config) + "/vormelin/registry.ini";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.config/vormelin/registry.ini";
}

std::string& RegistryFileNameSetting()
{
    // Built on first use, so the environment is read once and later changes to it have no effect.
    static std::string fileName = DefaultRegistryFileName();
    return fileName;
}

// Does `name` lie below `prefix` in the key hierarchy (case ignored)?
bool IsBelow(std::string_view name, std::string_view prefix) noexcept
{
    // The backslash test keeps "A\BC" from counting as below "A\B"; the size test before it keeps
    // the index in range.
    return name.size() > prefix.size() && name[prefix.size()] == '\\' &&
           codepage::AnsiSameText(name.substr(0, prefix.size()), prefix);
}

}  // namespace

std::string RegistryFileName() { return RegistryFileNameSetting(); }

void SetRegistryFileName(std::string fileName) { RegistryFileNameSetting() = std::move(fileName); }

TRegistry::TRegistry() : TRegistry(RegistryFileName()) {}

TRegistry::TRegistry(std::string fileName) : store_(std::move(fileName)) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(HKEY value)
{
    // The open path belonged to the old root, so it is dropped. Nothing is written here; pending
    // changes stay in store_.
    rootKey_ = value;
    keyOpen_ = false;
    currentPath_.clear();
}

bool TRegistry::ResolvePath(std::string_view key, std::string& path) const
{
    const bool absolute = !key.empty() && key.front() == '\\';
    if (absolute)
        key.remove_prefix(1);
    while (!key.empty() && key.back() == '\\')
        key.remove_suffix(1);
    if (key.find("\\\\") != std::string_view::npos || (!key.empty() && key.front() == '\\'))
        return false;
    // With "Software" open, "Vormelin\" gives "Software\Vormelin", "\Vormelin" gives "Vormelin",
    // and an empty key stays at "Software". A lone backslash leads to the root, whose path is
    // empty.
    path = absolute || !keyOpen_ || currentPath_.empty() ? std::string(key)
           : key.empty()                                  ? currentPath_
                                                          : currentPath_ + "\\" + std::string(key);
    return true;
}

std::string TRegistry::SectionOf(std::string_view path) const
{
    std::string section(NameOfRoot(rootKey_));
    if (!path.empty())
        section.append("\\").append(path);
    return section;
}

bool TRegistry::KeyExists(std::string_view key) const
{
    std::string path;
    if (NameOfRoot(rootKey_).empty() || !ResolvePath(key, path))
        return false;
    // A known root exists even when the file has no section for it.
    if (path.empty())
        return true;
    const std::string section = SectionOf(path);
    // A key may have no section of its own: a section for "A\B\C" is enough to make "A" and "A\B"
    // exist.
    for (const std::string& name : store_.ReadSections())
        if (codepage::AnsiSameText(name, section) || IsBelow(name, section))
            return true;
    return false;
}

bool TRegistry::Open(std::string_view key, bool canCreate, bool readOnly)
{
    std::string path;
    if (NameOfRoot(rootKey_).empty() || !ResolvePath(key, path))
        return false;
    // The path is already resolved; the leading backslash keeps KeyExists from resolving it
    // against the open key a second time.
    if (!KeyExists("\\" + path)) {
        if (!canCreate)
            return false;
        store_.AddSection(SectionOf(path));
    }
    // The state changes only once nothing can be refused any more, so an open that returns false
    // leaves the previous key open.
    currentPath_ = std::move(path);
    keyOpen_ = true;
    readOnly_ = readOnly;
    return true;
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate) { return Open(key, canCreate, false); }

bool TRegistry::OpenKeyReadOnly(std::string_view key) { return Open(key, false, true); }

void TRegistry::CloseKey()
{
    // Cleared before writing, so the key is closed even when UpdateFile raises.
    keyOpen_ = false;
    currentPath_.clear();
    store_.UpdateFile();
}

bool TRegistry::ValueExists(std::string_view name) const
{
    return keyOpen_ && store_.ValueExists(SectionOf(currentPath_), name);
}

void TRegistry::GetKeyNames(std::vector<std::string>& names) const
{
    names.clear();
    if (!keyOpen_)
        return;
    const std::string section = SectionOf(currentPath_);
    for (const std::string& name : store_.ReadSections()) {
        if (!IsBelow(name, section))
            continue;
        // For the open key "HKEY_USERS\A", the section "HKEY_USERS\A\B\C" leaves "B\C" here and
        // gives the child "B". Without a further backslash, find returns npos and the whole rest
        // is taken.
        const std::string_view rest = std::string_view(name).substr(section.size() + 1);
        const std::string child(rest.substr(0, rest.find('\\')));
        // Several sections can lie under one child, so it is listed once, in the spelling met
        // first.
        bool known = false;
        for (const std::string& n : names)
            known = known || codepage::AnsiSameText(n, child);
        if (!known)
            names.push_back(child);
    }
}

std::int32_t TRegistry::ReadInteger(std::string_view name) const
{
    std::int32_t value = 0;
    if (!ValueExists(name) || !TryStrToInt(ReadString(name), value))
        throw ERegistryException(Format("Invalid data type for '%.*s'", static_cast<int>(name.size()), name.data()));
    return value;
}

std::string TRegistry::ReadString(std::string_view name) const
{
    return keyOpen_ ? store_.ReadString(SectionOf(currentPath_), name, {}) : std::string();
}

void TRegistry::CheckWritable(std::string_view name) const
{
    if (!keyOpen_ || readOnly_)
        throw ERegistryException(Format("Failed to set data for '%.*s'", static_cast<int>(name.size()), name.data()));
}

void TRegistry::WriteInteger(std::string_view name, std::int32_t value)
{
    // Checked first, so that a refused write leaves the store untouched.
    CheckWritable(name);
    store_.WriteInteger(SectionOf(currentPath_), name, value);
}

void TRegistry::WriteString(std::string_view name, std::string_view value)
{
    CheckWritable(name);
    store_.WriteString(SectionOf(currentPath_), name, value);
}

}  // namespace vor
