// The half-page sizes the tree's tests run at, and the call of a function
// template for a size chosen at run time, so that a table of cases can name
// the size of each: With(n, f) calls f(std::integral_constant<int, n>{}).
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

namespace halfpages {

inline constexpr int kSizes[] = {1, 2, 3, 4};

template <class F>
decltype(auto) With(int n, F&& f)
{
    switch (n) {
    case 1:
        return f(std::integral_constant<int, 1>{});
    case 2:
        return f(std::integral_constant<int, 2>{});
    case 3:
        return f(std::integral_constant<int, 3>{});
    case 4:
        return f(std::integral_constant<int, 4>{});
    }
    throw std::invalid_argument("no tree of half-page size " + std::to_string(n));
}

// "n1" to "n4", for the names of parametrised tests.
inline std::string Name(int n)
{
    return "n" + std::to_string(n);
}

}  // namespace halfpages
