// The values of the command line's --random and --fill, read from the text
// given: "N" or "N,SEED", and "asc,N" or "desc,N".
//
// Contract
// - Numbers are decimal digits only (leading zeros allowed), read by
//   AfxParseDecimal; the value decides whether they are in range.
// - A text that does not fit gives no value and a German message that
//   quotes it and says what is expected, ranges included, ready to follow
//   "mirvak: --random: " or "mirvak: --fill: ".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tree/FillKeys.h"

struct RandomArgument {
    std::uint32_t count = 0;
    std::optional<std::uint32_t> seed;  // none given
};

struct FillArgument {
    FillOrder order = FillOrder::Ascending;
    std::uint32_t count = 0;
};

// Either the value or a German message saying what is wrong.
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;
};

// "N" or "N,SEED": 1 <= N <= 65536, 0 <= SEED <= 4294967295, decimal.
Parsed<RandomArgument> ParseRandomArgument(std::string_view text);

// "asc,N" or "desc,N" with 1 <= N <= 65535.
Parsed<FillArgument> ParseFillArgument(std::string_view text);
