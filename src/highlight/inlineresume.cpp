#include "highlight/inlineresume.h"

#include <algorithm>
#include <array>

namespace vor {

namespace {

// Languages that keep more than their range state while scanning a line (found by comparing tokens
// resumed inside lines with the walk from the line's start), each with what it keeps.
constexpr std::array<std::string_view, 12> kKeepMoreThanTheirRange{
    "C++",               // whether a comment opens at the next token, an asm block's start
    "HTML document",     // the length of the entity being read
    "68HC11 assembler",  // the field of the statement (label, opcode, operand, comment)
    "Shell",             // nesting of ${...} and $((...)), whether a name was just assigned
    "Makefile",          // the line's kind and form, separators, open references, quotes
    "CMake",             // open variable references and generator expressions, quotes
    "YAML",              // indentation, the last key's and dash's columns, block scalars
    "TOML",              // whether a key is expected, inside a table header
    "Markdown",          // the line's kind, its markers, link and reference parts
    "Config",            // where in the key = value line the scan is
    "Dockerfile",        // the instruction of the line and whether it is at its start
    "GNU assembler",     // whether a statement starts, inside a preprocessor line
};

}  // namespace

bool ResumesInLine(std::string_view languageName) noexcept
{
    return std::find(kKeepMoreThanTheirRange.begin(), kKeepMoreThanTheirRange.end(), languageName) ==
           kKeepMoreThanTheirRange.end();
}

}  // namespace vor
