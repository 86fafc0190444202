// A line's bytes as the characters a page shows for them, in UTF-8: what printing and exporting write.
#pragma once

#include <string>
#include <string_view>

#include "base/textencoding.h"

namespace vor {

// Appends the bytes, read in the document's encoding, as UTF-8: a byte of no valid sequence is
// U+FFFD, a control character other than the tab its visible picture (U+2400...), so that what
// is written is always well-formed text that shows every character the line holds.
void AppendShownUtf8(std::string_view bytes, TTextEncoding encoding, std::string& out);

}  // namespace vor
