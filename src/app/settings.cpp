/*
 * Chooses the INI file for the program's settings, reads it into a TMainSettings and writes one
 * back. Reading repairs as it goes: missing keys get defaults and numbers with limits are clamped,
 * while writing stores the numbers as they are. An Exception from the file does not leave these
 * functions: the reader answers with default settings, the writer with false and a message. Key
 * names appear once in the reader and once in the writer, so the two must be changed together.
 */
#include "app/settings.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include <unistd.h>

#include "app/filenames.h"
#include "base/exceptions.h"
#include "base/inifile.h"

namespace vor {

namespace {

// Section names shared by reading and writing. Changing one makes the values already stored look
// missing, so users would fall back to the defaults.
constexpr const char* kMain = "Main";
constexpr const char* kRecent = "MRUFiles";
constexpr const char* kFiles = "Files";
constexpr const char* kView = "View";
// Limits the font size, and the zoom in both directions.
constexpr std::int32_t kMaxFontSize = 200;
constexpr const char* kSearch = "Search";
constexpr const char* kFindInFiles = "FindInFiles";
constexpr const char* kHighlighting = "Highlighting";
constexpr const char* kEditor = "Editor";
constexpr const char* kSave = "Save";
// As far as the editor takes a tab width or an indent step.
constexpr std::int32_t kMaxTabWidth = 256;

// Far beyond any screen, and far enough from the integer limits that no sum of two overflows.
constexpr std::int32_t kCoordinateLimit = 1 << 20;

std::int32_t ReadCoordinate(const TIniFile& ini, const char* key)
{
    // A missing key gives 0, and a stored 5000000 comes back as 1048576. Width and height pass
    // through here as well as the position.
    return std::clamp(ini.ReadInteger(kMain, key, 0), -kCoordinateLimit, kCoordinateLimit);
}

// The last argument is the state to take when the key is absent; a stored number other than 0
// counts as on.
bool ReadSwitch(const TIniFile& ini, const char* section, const char* key, bool missing)
{
    return ini.ReadInteger(section, key, missing ? 1 : 0) != 0;
}

void WriteSwitch(TIniFile& ini, const char* section, const char* key, bool on)
{
    ini.WriteInteger(section, key, on ? 1 : 0);
}

// Slot 0 of the list is kept as MRUFile1.
std::string RecentKey(std::size_t index) { return "MRUFile" + std::to_string(index + 1); }

// A name or value with a line break cannot be kept in an INI file.
bool Storable(std::string_view text) { return text.find_first_of("\r\n") == std::string_view::npos; }

std::vector<TLanguageChoice> ReadLanguageChoices(const TIniFile& ini)
{
    std::vector<TLanguageChoice> choices;
    for (std::size_t i = 1; i <= TLanguageChoices::kMaxCount; ++i) {
        TLanguageChoice choice{ini.ReadString(kHighlighting, "File" + std::to_string(i), ""),
                               ini.ReadString(kHighlighting, "Language" + std::to_string(i), "")};
        // The first number without a file name ends the list, so entries after a gap are not seen.
        // This is why the writer numbers its entries without gaps.
        if (choice.FileName.empty())
            break;
        // An entry without a language is passed over, but reading goes on with the next number.
        if (!choice.Language.empty())
            choices.push_back(std::move(choice));
    }
    return choices;
}

void WriteLanguageChoices(TIniFile& ini, const std::vector<TLanguageChoice>& choices)
{
    // Removes the old entries first; a shorter list would otherwise be followed by leftovers that
    // the reader takes for its own.
    ini.EraseSection(kHighlighting);
    std::size_t n = 0;
    for (const TLanguageChoice& choice : choices) {
        // Counts the entries written, not those looked at, so skipped ones do not use up the
        // limit.
        if (n == TLanguageChoices::kMaxCount)
            break;
        if (choice.FileName.empty() || choice.Language.empty() || !Storable(choice.FileName) ||
            !Storable(choice.Language))
            continue;
        // Raised only for an entry that is kept. If the second of three choices cannot be stored,
        // the third is written as File2 and Language2.
        ++n;
        ini.WriteString(kHighlighting, "File" + std::to_string(n), choice.FileName);
        ini.WriteString(kHighlighting, "Language" + std::to_string(n), choice.Language);
    }
}

std::string UserConfigDir()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty is treated as unset, here and for HOME.
    if (xdg && *xdg)
        return xdg;
    const char* home = std::getenv("HOME");
    // Without a HOME the path becomes "./.config", relative to the current directory.
    return std::string(home && *home ? home : ".") + "/.config";
}

}  // namespace

std::string SettingsFilePath(const std::string& executablePath)
{
    const std::string dir = ExtractFileDir(executablePath);
    // The question is whether the program's directory can be written, not whether a settings file
    // exists there. A bare program name has no directory and goes to the user's configuration
    // directory.
    if (!dir.empty() && ::access(dir.c_str(), W_OK) == 0) {
        const std::string ext = ExtractFileExt(executablePath);
        // Cuts the extension and puts .ini in its place, so the file takes the program's name:
        // "/opt/x/edit" gives "/opt/x/edit.ini". Without an extension nothing is cut.
        return executablePath.substr(0, executablePath.size() - ext.size()) + ".ini";
    }
    // Just the path is built here; no directory is created.
    return UserConfigDir() + "/vormelin/vormelin.ini";
}

TMainSettings ReadSettings(const std::string& fileName)
{
    // Starts from the defaults, so a field that is not read below keeps its initial value.
    TMainSettings settings;
    try {
        const TIniFile ini(fileName);
        settings.Left = ReadCoordinate(ini, "Left");
        settings.Top = ReadCoordinate(ini, "Top");
        settings.Width = ReadCoordinate(ini, "Width");
        settings.Height = ReadCoordinate(ini, "Height");
        settings.Maximized = ini.ReadInteger(kMain, "Maximized", 0) != 0;
        settings.ShowStatusbar = ini.ReadInteger(kMain, "ShowStatusbar", 1) != 0;
        settings.ShowLineNumbers = ini.ReadInteger(kMain, "ShowLineNumbers", 0) != 0;
        // The number of slots comes from the default settings and is not changed here. A missing
        // key leaves an empty name in its slot, so the positions of the others stay.
        for (std::size_t i = 0; i < settings.RecentFiles.size(); ++i)
            settings.RecentFiles[i] = ini.ReadString(kRecent, RecentKey(i), "");
        // The last argument of each read is the value for a missing key: a file without this one
        // has wrapping on and regular expressions off.
        settings.Search.WrapAround = ini.ReadInteger(kSearch, "WrapAround", 1) != 0;
        settings.Search.RegularExpression = ini.ReadInteger(kSearch, "RegularExpression", 0) != 0;
        TFindInFilesSettings& find = settings.FindInFiles;
        find.NamePatterns = ini.ReadString(kFindInFiles, "NamePatterns", "");
        find.RegularExpression = ini.ReadInteger(kFindInFiles, "RegularExpression", 0) != 0;
        find.CaseSensitive = ini.ReadInteger(kFindInFiles, "CaseSensitive", 0) != 0;
        find.WholeWords = ini.ReadInteger(kFindInFiles, "WholeWords", 0) != 0;
        find.OpenDocuments = ini.ReadInteger(kFindInFiles, "OpenDocuments", 0) != 0;
        settings.Safety.WatchFiles = ini.ReadInteger(kFiles, "WatchFiles", 1) != 0;
        settings.Safety.CrashRecovery = ini.ReadInteger(kFiles, "CrashRecovery", 1) != 0;
        // Clamped after the default is applied, so the interval lies within the limits whatever
        // the file says.
        settings.Safety.RecoveryInterval = std::clamp(ini.ReadInteger(kFiles, "RecoveryInterval", 30),
                                               kMinRecoveryInterval, kMaxRecoveryInterval);
        TViewSettings& view = settings.View;
        view.FontName = ini.ReadString(kView, "FontName", "");
        view.FontSize = std::clamp(ini.ReadInteger(kView, "FontSize", 0), 0, kMaxFontSize);
        // Zoom may be negative, unlike the size: a stored -500 becomes -200, while a font size of
        // -5 becomes 0.
        view.Zoom = std::clamp(ini.ReadInteger(kView, "Zoom", 0), -kMaxFontSize, kMaxFontSize);
        view.WordWrap = ini.ReadInteger(kView, "WordWrap", 0) != 0;
        view.HighlightCurrentLine = ini.ReadInteger(kView, "HighlightCurrentLine", 1) != 0;
        view.HighlightBrackets = ini.ReadInteger(kView, "HighlightBrackets", 1) != 0;
        const std::int32_t scheme = ini.ReadInteger(kView, "ColourScheme", 0);
        // Checked before the cast, so that a number outside 0 to 2 cannot become an enum value
        // without a name; it falls back to following the desktop.
        view.ColourScheme = scheme >= 0 && scheme <= 2 ? static_cast<TColourScheme>(scheme) : TColourScheme::csFollowDesktop;
        view.ShowBlanks = ReadSwitch(ini, kView, "ShowBlanks", false);
        view.ShowRightEdge = ReadSwitch(ini, kView, "ShowRightEdge", true);
        view.RightEdge = std::clamp(ini.ReadInteger(kView, "RightEdge", 80), 1, kMaxRightEdge);
        TIndentSettings& indent = settings.Indent;
        // A tab width is at least 1, so 0 in the file becomes 1. The indent width below may be 0,
        // which is also its default.
        indent.TabWidth = std::clamp(ini.ReadInteger(kEditor, "TabWidth", 8), 1, kMaxTabWidth);
        indent.IndentWithTabs = ReadSwitch(ini, kEditor, "IndentWithTabs", false);
        indent.IndentWidth = std::clamp(ini.ReadInteger(kEditor, "IndentWidth", 0), 0, kMaxTabWidth);
        indent.DetectFromFile = ReadSwitch(ini, kEditor, "DetectIndent", true);
        settings.Save.StripTrailingBlanks = ReadSwitch(ini, kSave, "StripTrailingBlanks", false);
        settings.Save.EnsureFinalLineBreak = ReadSwitch(ini, kSave, "EnsureFinalLineBreak", true);
        settings.LanguageChoices = ReadLanguageChoices(ini);
        settings.Session = ReadSession(ini);
    } catch (const Exception&) {
        // Returns fresh defaults rather than the fields read so far, so that a failure halfway
        // does not give a mixture.
        return TMainSettings{};
    }
    return settings;
}

bool WriteSettings(const std::string& fileName, const TMainSettings& settings, std::string& error)
{
    try {
        // Opened on the same file that is to be replaced; the keys are then set one by one.
        TIniFile ini(fileName);
        ini.WriteInteger(kMain, "Left", settings.Left);
        ini.WriteInteger(kMain, "Top", settings.Top);
        ini.WriteInteger(kMain, "Width", settings.Width);
        ini.WriteInteger(kMain, "Height", settings.Height);
        ini.WriteInteger(kMain, "Maximized", settings.Maximized ? 1 : 0);
        ini.WriteInteger(kMain, "ShowStatusbar", settings.ShowStatusbar ? 1 : 0);
        ini.WriteInteger(kMain, "ShowLineNumbers", settings.ShowLineNumbers ? 1 : 0);
        // The slot number is kept even when a name is dropped: if the second of three cannot be
        // stored, MRUFile2 is deleted and MRUFile3 stays where it is.
        for (std::size_t i = 0; i < settings.RecentFiles.size(); ++i) {
            const std::string& file = settings.RecentFiles[i];
            // A name with a line break cannot be kept in an INI file; it is dropped like an empty one.
            if (!file.empty() && Storable(file))
                ini.WriteString(kRecent, RecentKey(i), file);
            else
                ini.DeleteKey(kRecent, RecentKey(i));
        }
        ini.WriteInteger(kSearch, "WrapAround", settings.Search.WrapAround ? 1 : 0);
        ini.WriteInteger(kSearch, "RegularExpression", settings.Search.RegularExpression ? 1 : 0);
        const TFindInFilesSettings& find = settings.FindInFiles;
        ini.WriteString(kFindInFiles, "NamePatterns", find.NamePatterns);
        ini.WriteInteger(kFindInFiles, "RegularExpression", find.RegularExpression ? 1 : 0);
        ini.WriteInteger(kFindInFiles, "CaseSensitive", find.CaseSensitive ? 1 : 0);
        ini.WriteInteger(kFindInFiles, "WholeWords", find.WholeWords ? 1 : 0);
        ini.WriteInteger(kFindInFiles, "OpenDocuments", find.OpenDocuments ? 1 : 0);
        ini.WriteInteger(kFiles, "WatchFiles", settings.Safety.WatchFiles ? 1 : 0);
        ini.WriteInteger(kFiles, "CrashRecovery", settings.Safety.CrashRecovery ? 1 : 0);
        ini.WriteInteger(kFiles, "RecoveryInterval", settings.Safety.RecoveryInterval);
        const TViewSettings& view = settings.View;
        // A face name with a line break cannot be kept; the system's font is the safe stand-in.
        ini.WriteString(kView, "FontName", view.FontName.find_first_of("\r\n") == std::string::npos ? view.FontName : "");
        ini.WriteInteger(kView, "FontSize", view.FontSize);
        ini.WriteInteger(kView, "Zoom", view.Zoom);
        ini.WriteInteger(kView, "WordWrap", view.WordWrap ? 1 : 0);
        ini.WriteInteger(kView, "HighlightCurrentLine", view.HighlightCurrentLine ? 1 : 0);
        ini.WriteInteger(kView, "HighlightBrackets", view.HighlightBrackets ? 1 : 0);
        // Stored as the enum's number, so the order of the enum values is part of the file format
        // and the reader's range of 0 to 2 has to follow it.
        ini.WriteInteger(kView, "ColourScheme", static_cast<int>(view.ColourScheme));
        WriteSwitch(ini, kView, "ShowBlanks", view.ShowBlanks);
        WriteSwitch(ini, kView, "ShowRightEdge", view.ShowRightEdge);
        ini.WriteInteger(kView, "RightEdge", view.RightEdge);
        const TIndentSettings& indent = settings.Indent;
        ini.WriteInteger(kEditor, "TabWidth", indent.TabWidth);
        WriteSwitch(ini, kEditor, "IndentWithTabs", indent.IndentWithTabs);
        ini.WriteInteger(kEditor, "IndentWidth", indent.IndentWidth);
        WriteSwitch(ini, kEditor, "DetectIndent", indent.DetectFromFile);
        WriteSwitch(ini, kSave, "StripTrailingBlanks", settings.Save.StripTrailingBlanks);
        WriteSwitch(ini, kSave, "EnsureFinalLineBreak", settings.Save.EnsureFinalLineBreak);
        // This and the session each erase their own section before writing, unlike the settings
        // above, which are overwritten key by key.
        WriteLanguageChoices(ini, settings.LanguageChoices);
        WriteSession(ini, settings.Session);
        // Comes last, after all values are set, and inside the try, so an Exception thrown while
        // saving also ends in the false result.
        ini.UpdateFile();
    } catch (const Exception& e) {
        // Filled in on failure alone; after a success the caller's string is as it was.
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace vor
