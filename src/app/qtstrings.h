// Conversions between Qt's strings and ours: text in an encoding, by default the 8-bit code page,
// file names in the file system's encoding.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "base/textencoding.h"

namespace vor {

[[nodiscard]] QString TextToQString(std::string_view text, TTextEncoding encoding = TTextEncoding::Windows1252);
// Characters the code page cannot hold become '?'.
[[nodiscard]] std::string QStringToText(const QString& text, TTextEncoding encoding = TTextEncoding::Windows1252);

[[nodiscard]] QString FileNameToQString(const std::string& name);
[[nodiscard]] std::string QStringToFileName(const QString& name);
// A name picked in a Qt file dialog, as the file system's bytes. Qt shows a name that is no valid
// UTF-8 with replacement characters and gives it back so, which names no file; then the one
// entry of its folder that Qt shows the same way is meant. Other names are simply encoded.
[[nodiscard]] std::string PickedFileName(const QString& name);

}  // namespace vor
