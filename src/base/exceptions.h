// Exception classes of the components and the texts of their fixed messages.
#pragma once

#include <stdexcept>
#include <string>

namespace vor {

// The root of every exception the system raises on purpose.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EVorEditStringList : public Exception { using Exception::Exception; };
class EVorKeyError : public Exception { using Exception::Exception; };
class EVorEditError : public Exception { using Exception::Exception; };
class EVorMethodChain : public Exception { using Exception::Exception; };
class EVorSearchError : public Exception { using Exception::Exception; };
class EVorHighlighterError : public Exception { using Exception::Exception; };

// Opening, reading, creating or writing a file failed; the message names the file and the reason.
class EFileError : public Exception { using Exception::Exception; };

namespace msg {
inline constexpr const char* InvalidStringListIndex = "Invalid stringlist index %d";
inline constexpr const char* ShortcutExists = "Shortcut already exists";
inline constexpr const char* ClipboardCopyFailed = "Clipboard copy operation failed";
inline constexpr const char* ClipboardPasteFailed = "Clipboard paste operation failed.";
inline constexpr const char* PatternIsEmpty = "Pattern is empty";
inline constexpr const char* BaseFontNotSpecified = "SetBaseFont: 'Value' must be specified.";
inline constexpr const char* KeywordInList = "Keyword \"%s\" already in list";
inline constexpr const char* MethodChainHandlerRaised =
    "%s.DoHandleException : MUST NOT occur any kind of exception in ExceptionHandler";
}  // namespace msg

// printf-style formatting of the fixed messages above.
std::string Format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vor
