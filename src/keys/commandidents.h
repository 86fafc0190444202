// Conversion between editor command numbers and their identifiers such as "ecUp".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "keys/commands.h"

namespace vor {

// The identifier of a command; none for commands without one (the focus commands, user commands).
[[nodiscard]] std::optional<std::string_view> CommandToIdentifier(TVorEditorCommand command) noexcept;
// Letter case does not matter: "ECPASTE" gives ecPaste.
[[nodiscard]] std::optional<TVorEditorCommand> IdentifierToCommand(std::string_view identifier) noexcept;
// The identifier, or the decimal number of a command that has none.
[[nodiscard]] std::string CommandToText(TVorEditorCommand command);
// An identifier or a decimal number in the command range; none otherwise.
[[nodiscard]] std::optional<TVorEditorCommand> TextToCommand(std::string_view text) noexcept;

}  // namespace vor
