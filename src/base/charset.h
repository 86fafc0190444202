// Sets of 8-bit characters, as word and delimiter sets are kept.
#pragma once

#include <bitset>

namespace vor {

// Bit n stands for the character of code n.
using TVorCharSet = std::bitset<256>;

}  // namespace vor
