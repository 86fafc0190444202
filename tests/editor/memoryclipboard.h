// A clipboard in memory for tests, with switches that make the platform refuse or fail.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/clipboard.h"

namespace vor::testing {

class MemoryClipboard : public IClipboard {
public:
    std::map<TClipboardFormat, std::string> formats;
    // Open raises, as when another program holds the clipboard.
    bool busy = false;
    // Formats whose data the platform refuses to take, or cannot hand out.
    std::set<TClipboardFormat> refused;
    std::set<TClipboardFormat> unreadable;
    int opens = 0;
    int closes = 0;
    bool open = false;

    // What another program leaves: plain text alone.
    void PutForeignText(const std::string& text)
    {
        formats.clear();
        formats[TClipboardFormat::cfText] = text + '\0';
    }

    void Open() override
    {
        if (busy)
            throw std::runtime_error("Cannot open clipboard");
        ++opens;
        open = true;
    }
    void Close() override
    {
        ++closes;
        open = false;
    }
    void Clear() override { formats.clear(); }
    bool SetData(TClipboardFormat format, std::string_view data) override
    {
        if (!open || refused.contains(format))
            return false;
        formats[format] = std::string(data);
        return true;
    }
    bool HasFormat(TClipboardFormat format) const override { return formats.contains(format); }
    std::optional<std::string> Data(TClipboardFormat format) const override
    {
        const auto found = formats.find(format);
        if (!open || found == formats.end() || unreadable.contains(format))
            return std::nullopt;
        return found->second;
    }
};

}  // namespace vor::testing
