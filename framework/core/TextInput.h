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
// - AfxQuote shows a piece of text in quotation marks, cut to at most
//   40 bytes at the start of a UTF-8 character, with "…" where it was cut;
//   AfxQuoteWhole shows all of it (a file's or an option's name). Both show
//   every byte that a terminal or a message box could take for something
//   other than text as an escape: control characters (U+0000 to U+001F,
//   U+007F to U+009F) and bytes that are not UTF-8 as "\x1b", each byte of
//   them; a backslash as "\\", so that an escape is never mistaken for the
//   text it stands for. Everything else is kept as it is.
// - AfxUtf8Length tells how long the UTF-8 character at the start of a text
//   is, or that the bytes there are none (or not one yet).
//
// Header-only and standard library only: the key tree's steps files read
// their keys with it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Translation.h"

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

// How many bytes the UTF-8 character at the start of `text` has (1 to 4):
// 0 when the bytes there are no UTF-8 (a stray continuation byte, an
// overlong form, a surrogate, past U+10FFFF), -1 when `text` ends before the
// character is complete but what is there may still begin one.
inline int AfxUtf8Length(std::string_view text)
{
    if (text.empty())
        return -1;
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t more = 0;
    std::uint32_t code = 0;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        more = 1;
        code = c & 0x1Fu;
    } else if ((c & 0xF0) == 0xE0) {
        more = 2;
        code = c & 0x0Fu;
    } else if ((c & 0xF8) == 0xF0) {
        more = 3;
        code = c & 0x07u;
    } else {
        return 0;
    }
    for (std::size_t j = 1; j <= more; ++j) {
        if (j >= text.size()) {
            // Complete what is there with the least continuation bytes and
            // look whether it could still become a character.
            for (std::size_t k = j; k <= more; ++k)
                code <<= 6;
            const std::uint32_t reach = code | ((1u << (6 * (more - j + 1))) - 1);
            const std::uint32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
            if (reach < least || code > 0x10FFFF || (code >= 0xD800 && reach <= 0xDFFF))
                return 0;
            return -1;
        }
        const auto d = static_cast<unsigned char>(text[j]);
        if ((d & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (d & 0x3Fu);
    }
    const std::uint32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return static_cast<int>(more + 1);
}

namespace textinput_detail {

// `text` in quotation marks ("„text“" in German, translated as the
// language has them), escaped, cut after at most `most` bytes at the start of
// a character.
inline std::string Quote(std::string_view text, std::size_t most)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const int length = AfxUtf8Length(text.substr(at));
        const std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 1;
        if (at + n > most)
            break;
        const auto c = static_cast<unsigned char>(text[at]);
        const bool control = length == 1 ? (c < 0x20 || c == 0x7F)
                                         : length == 2 && c == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (length <= 0 || control) {
            for (std::size_t j = 0; j < n; ++j) {
                const auto b = static_cast<unsigned char>(text[at + j]);
                out += "\\x";
                out += kHex[b >> 4];
                out += kHex[b & 0x0F];
            }
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out.append(text.substr(at, n));
        }
        at += n;
    }
    if (at < text.size())
        out += "…";
    return AfxTr("Framework", "„%1“").arg(out);
}

}  // namespace textinput_detail

// „text“, or its first 40 bytes at most and „…“, escaped.
inline std::string AfxQuote(std::string_view text) { return textinput_detail::Quote(text, 40); }

// „text“, all of it, escaped.
inline std::string AfxQuoteWhole(std::string_view text)
{
    return textinput_detail::Quote(text, std::string_view::npos);
}
