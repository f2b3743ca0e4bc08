// The half-page sizes the tree's tests run at, and their names. A table of
// cases names the size of each and calls a template for it with
// WithHalfPage (tree/Mirvak.h).
#pragma once

#include <string>

namespace halfpages {

inline constexpr int kSizes[] = {1, 2, 3, 4};

// "n1" to "n4", for the names of parametrised tests.
inline std::string Name(int n)
{
    return "n" + std::to_string(n);
}

}  // namespace halfpages
