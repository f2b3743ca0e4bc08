// What a user wrote as text, on the command line or in a file: decimal
// numbers read from it, and short quotes of it for messages.
//
// Contract
// - AfxParseDecimal reads a whole number written in decimal digits and
//   nothing else: no sign, no space, no other character. Leading zeros are
//   allowed and change nothing; the value decides whether the number is in
//   range, never how many digits it has ("00000000000047" is 47, and a run
//   of digits too long for any integer type is simply too large).
// - The outcome says which of the three faults the text has, so that every
//   caller words its own message; a caller says what the range is whenever
//   it refuses a number as out of range.
// - AfxQuote shows a piece of text in German quotation marks, cut to at most
//   40 bytes at the start of a UTF-8 character, with "…" where it was cut.
//
// Header-only and standard library only: the key tree's steps files read
// their keys with it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct DecimalNumber {
    enum class Fault : std::uint8_t {
        none,        // `value` holds the number
        empty,       // no character at all
        notDigits,   // a character other than 0 to 9
        outOfRange,  // digits only, but below the least or above the most allowed
    };

    std::uint64_t value = 0;  // 0 unless fault is none
    Fault fault = Fault::none;

    explicit operator bool() const { return fault == Fault::none; }
};

// `text` as a number from `least` to `most`.
inline DecimalNumber AfxParseDecimal(std::string_view text, std::uint64_t least, std::uint64_t most)
{
    if (text.empty())
        return {0, DecimalNumber::Fault::empty};
    std::uint64_t value = 0;
    bool tooLarge = false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return {0, DecimalNumber::Fault::notDigits};
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Past `most` the value no longer matters: only the rest of the
        // characters are checked.
        if (tooLarge || digit > most || value > (most - digit) / 10)
            tooLarge = true;
        else
            value = value * 10 + digit;
    }
    if (tooLarge || value < least)
        return {0, DecimalNumber::Fault::outOfRange};
    return {value, DecimalNumber::Fault::none};
}

// „text“, or its first 40 bytes at most and „…“.
inline std::string AfxQuote(std::string_view text)
{
    std::size_t n = std::min<std::size_t>(text.size(), 40);
    while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return "„" + std::string(text.substr(0, n)) + (n < text.size() ? "…" : "") + "“";
}
