// The lines of the contents listing: every key of a tree with its running
// number and the level of its page, in level order or in order.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tree/Mirvak.h"

// One line, formatted "%ld: %u (%u)" from the running number (1 for the
// first line), the key and the level of the key's page.
std::string FormatContentsLine(long number, unsigned key, unsigned level);

// Hands each line of the listing of `tree` to `add`, first line first,
// walking it with a level-order cursor when `levelOrder` is set and with an
// in-order cursor otherwise.
void ForEachContentsLine(const Mirvak<std::uint16_t>& tree, bool levelOrder,
                         const std::function<void(const std::string&)>& add);

// The whole listing of `tree`, as ForEachContentsLine gives it.
std::vector<std::string> ContentsLines(const Mirvak<std::uint16_t>& tree, bool levelOrder);
