// A document's bytes as Unicode characters and back, in the document's encoding; the encodings' names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/textencoding.h"

namespace vor {

// "UTF-8" or "Windows-1252": shown to the user and stored in recovery descriptions.
[[nodiscard]] const char* EncodingName(TTextEncoding encoding) noexcept;
// The encoding of that name; none for any other name.
[[nodiscard]] std::optional<TTextEncoding> EncodingNamed(std::string_view name) noexcept;

// A byte that is part of no valid UTF-8 sequence gives U+FFFD.
[[nodiscard]] std::u32string DecodeText(std::string_view bytes, TTextEncoding encoding);
// None when the encoding cannot hold one of the characters: nothing is replaced behind the user's back.
[[nodiscard]] std::optional<std::string> EncodeText(std::u32string_view text, TTextEncoding encoding);

}  // namespace vor
