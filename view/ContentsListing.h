// The lines of the contents listing: every key of a tree with its running
// number and the level of its page, in level order or in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tree/Mirvak.h"

// One line, formatted "%ld: %u (%u)" from the running number (1 for the
// first line), the key and the level of the key's page.
std::string FormatContentsLine(long number, unsigned key, unsigned level);

// The whole listing of `tree`, walked with a level-order cursor when
// `levelOrder` is set and with an in-order cursor otherwise.
std::vector<std::string> ContentsLines(const Mirvak<std::uint16_t>& tree, bool levelOrder);
