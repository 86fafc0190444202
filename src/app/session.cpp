/*
 * Stores the open pages as numbered keys in one INI section and reads them back. Numbers in the
 * file count from 1 while the vector counts from 0, and both directions skip pages they cannot
 * use, so the active page is renumbered each time. The functions work on a TIniFile the caller has
 * opened; WriteSession leaves saving the file to that caller.
 */
#include "app/session.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "base/inifile.h"

namespace vor {

namespace {

constexpr const char* kSession = "Session";
// Far more pages than anyone keeps open; a damaged count must not make the start crawl.
constexpr std::int32_t kMaxPages = 1000;

// Index 0 becomes "File1", for example.
std::string Key(const char* name, std::size_t index) { return name + std::to_string(index + 1); }

std::optional<std::int32_t> Number(std::string_view text)
{
    // The whole text must be a number from 1 up: "12a", " 5", "0" and a value too large for 32
    // bits are all refused.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// "X,Y", both from 1.
std::optional<TPoint> ReadPoint(const TIniFile& ini, const std::string& key)
{
    const std::string text = ini.ReadString(kSession, key, "");
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    // Split at the first comma, so "3,14" gives X 3 and Y 14, while "3,14,2" fails on its second
    // part.
    const auto x = Number(std::string_view(text).substr(0, comma));
    const auto y = Number(std::string_view(text).substr(comma + 1));
    if (!x || !y)
        return std::nullopt;
    return TPoint{*x, *y};
}

std::string PointText(TPoint point) { return std::to_string(point.X) + "," + std::to_string(point.Y); }

}  // namespace

TSession ReadSession(const TIniFile& ini)
{
    TSession session;
    session.Reopen = ini.ReadInteger(kSession, "Reopen", 1) != 0;
    // A negative count is left as it is, since the loop then does not run.
    const std::int32_t count = std::min(ini.ReadInteger(kSession, "Count", 0), kMaxPages);
    const std::int32_t active = ini.ReadInteger(kSession, "ActivePage", 0);
    for (std::int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        TSessionPage page;
        page.FileName = ini.ReadString(kSession, Key("File", index), "");
        const auto caret = ReadPoint(ini, Key("Caret", index));
        // The name and the caret are required. The other fields fall back: a bad selection end
        // becomes the caret, and the top line is at least 1.
        if (page.FileName.empty() || !caret)
            continue;
        page.View.Caret = *caret;
        page.View.SelAnchor = ReadPoint(ini, Key("SelAnchor", index)).value_or(*caret);
        page.View.SelHead = ReadPoint(ini, Key("SelHead", index)).value_or(*caret);
        page.View.TopLine = std::max(ini.ReadInteger(kSession, Key("TopLine", index), 1), 1);
        page.Encoding = ini.ReadString(kSession, Key("Encoding", index), "");
        // The position after skipping is what counts. If page 3 was active and page 2 is damaged,
        // page 3 lands at index 1 and ActivePage becomes 1; if the active page itself is dropped,
        // it stays -1.
        if (i + 1 == active)
            session.ActivePage = static_cast<std::int32_t>(session.Pages.size());
        session.Pages.push_back(std::move(page));
    }
    return session;
}

void WriteSession(TIniFile& ini, const TSession& session)
{
    // Clears the keys of an earlier, longer session, which would otherwise remain beyond the new
    // count.
    ini.EraseSection(kSession);
    ini.WriteInteger(kSession, "Reopen", session.Reopen ? 1 : 0);
    std::size_t n = 0;
    std::int32_t active = 0;
    for (std::size_t i = 0; i < session.Pages.size(); ++i) {
        const TSessionPage& page = session.Pages[i];
        // A name with a line break cannot be kept in an INI file.
        if (page.FileName.empty() || page.FileName.find_first_of("\r\n") != std::string::npos)
            continue;
        // n counts the pages written so far, so n + 1 is this page's number in the file. An active
        // page that was skipped leaves 0, which reads back as none.
        if (static_cast<std::int32_t>(i) == session.ActivePage)
            active = static_cast<std::int32_t>(n + 1);
        ini.WriteString(kSession, Key("File", n), page.FileName);
        ini.WriteString(kSession, Key("Caret", n), PointText(page.View.Caret));
        ini.WriteString(kSession, Key("SelAnchor", n), PointText(page.View.SelAnchor));
        ini.WriteString(kSession, Key("SelHead", n), PointText(page.View.SelHead));
        ini.WriteInteger(kSession, Key("TopLine", n), page.View.TopLine);
        ini.WriteString(kSession, Key("Encoding", n), page.Encoding);
        ++n;
    }
    ini.WriteInteger(kSession, "Count", static_cast<std::int32_t>(n));
    ini.WriteInteger(kSession, "ActivePage", active);
}

}  // namespace vor
