// The main window's settings file: placement, status bar, line numbers, recent files, the
// languages chosen for files and the editors' look.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/languagechoices.h"
#include "app/session.h"

namespace vor {

// [Files]: outside changes to open files are noticed; modified documents are kept for recovery
// after a crash, written at most RecoveryInterval seconds apart while changes go on.
struct TFileSafety {
    bool WatchFiles = true;
    bool CrashRecovery = true;
    std::int32_t RecoveryInterval = 30;

    friend bool operator==(const TFileSafety&, const TFileSafety&) = default;
};

inline constexpr std::int32_t kMinRecoveryInterval = 5;
inline constexpr std::int32_t kMaxRecoveryInterval = 3600;

enum class TColourScheme : std::uint8_t { csFollowDesktop = 0, csLight = 1, csDark = 2 };

// [View]: how every editor shows its text.
struct TViewSettings {
    // Empty: the system's fixed-pitch font, as on a first start.
    std::string FontName;
    // Points; 0 takes the size of the system's fixed-pitch font.
    std::int32_t FontSize = 0;
    // Points that Zoom In and Zoom Out have added to FontSize.
    std::int32_t Zoom = 0;
    bool WordWrap = false;
    bool HighlightCurrentLine = true;
    bool HighlightBrackets = true;
    TColourScheme ColourScheme = TColourScheme::csFollowDesktop;
    // Blanks as middle dots, tabs as arrows and line ends as pilcrows.
    bool ShowBlanks = false;
    // The right-margin line, at a column of 1 to kMaxRightEdge.
    bool ShowRightEdge = true;
    std::int32_t RightEdge = 80;

    friend bool operator==(const TViewSettings&, const TViewSettings&) = default;
};

inline constexpr std::int32_t kMaxRightEdge = 1000;

// [Editor]: how Tab and the indent commands indent a text that does not show a way of its own.
struct TIndentSettings {
    std::int32_t TabWidth = 8;
    bool IndentWithTabs = false;
    // Blanks per level; 0 takes the tab width.
    std::int32_t IndentWidth = 0;
    // Tabs or blanks, and the width of a level, as the file's own indented lines show them.
    bool DetectFromFile = true;

    friend bool operator==(const TIndentSettings&, const TIndentSettings&) = default;
};

// [Save]: what saving does to the text; a file's .editorconfig wins over both.
struct TSaveSettings {
    bool StripTrailingBlanks = false;
    // Off: a file that ended without a line break is saved without one.
    bool EnsureFinalLineBreak = true;

    friend bool operator==(const TSaveSettings&, const TSaveSettings&) = default;
};

// [Search]: the search options worth keeping from one run of the program to the next.
struct TSearchSettings {
    bool WrapAround = true;
    bool RegularExpression = false;
};

// [FindInFiles]: the Find in Files panel's choices.
struct TFindInFilesSettings {
    std::string NamePatterns;
    bool RegularExpression = false;
    bool CaseSensitive = false;
    bool WholeWords = false;
    bool OpenDocuments = false;
};

struct TMainSettings {
    // The restored (not maximised) rectangle; a width or height of 0 keeps the design bounds.
    // Read values are clamped to plus or minus 2^20, so arithmetic on them cannot overflow.
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Maximized = false;
    bool ShowStatusbar = true;
    bool ShowLineNumbers = false;
    // MRUFile1 to MRUFile5; empty for a missing key.
    std::array<std::string, 5> RecentFiles;
    TFileSafety Safety;
    TViewSettings View;
    TIndentSettings Indent;
    TSaveSettings Save;
    TSearchSettings Search;
    TFindInFilesSettings FindInFiles;
    // [Highlighting]: the languages chosen for files, most recent first.
    std::vector<TLanguageChoice> LanguageChoices;
    TSession Session;
};

// Beside the executable, named after it with ".ini", when that folder is writable; otherwise
// vormelin.ini in the user's configuration folder.
[[nodiscard]] std::string SettingsFilePath(const std::string& executablePath);

// A missing, unreadable or damaged file gives the defaults for whatever it lacks.
[[nodiscard]] TMainSettings ReadSettings(const std::string& fileName);
// False, with the reason in error, when the file cannot be written; settings are not worth
// keeping the program from closing.
bool WriteSettings(const std::string& fileName, const TMainSettings& settings, std::string& error);

}  // namespace vor
