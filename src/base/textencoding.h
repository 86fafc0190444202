// The encoding of a document's bytes: the 8-bit code page or UTF-8.
#pragma once

namespace vor {

enum class TTextEncoding { Windows1252, Utf8 };

}  // namespace vor
