// Steps files: a lesson's insertions and deletions as text, one a line,
//     # Eine Stunde
//     + 47
//     - 20
// read by ParseScript and written by WriteScript. A steps file rebuilds a
// tree in exactly its shape, which a key file cannot.
//
// Contract
// - ParseScript takes the whole file, all or nothing: on the first bad line
//   it gives that line's number and the reason in German, and no operation
//   at all.
// - WriteScript writes what ParseScript reads back as the same operations.
//
// Standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/TextInput.h"
#include "tree/TreeObserver.h"

struct ScriptOperation {
    TreeOperation operation;
    std::uint16_t key;

    bool operator==(const ScriptOperation&) const = default;
};

struct ScriptError {
    int line = 0;         // 1-based
    std::string message;  // German, beginning with "Zeile N: "
};

struct ScriptParse {
    std::vector<ScriptOperation> operations;  // empty when there is an error
    std::optional<ScriptError> error;
};

namespace stepsfile_detail {

inline bool IsUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t more = 0;
        unsigned long code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= s.size())
            return false;
        for (std::size_t j = 1; j <= more; ++j) {
            const auto d = static_cast<unsigned char>(s[i + j]);
            if ((d & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3F);
        }
        const unsigned long least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += more + 1;
    }
    return true;
}

inline std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace stepsfile_detail

// Reads a steps file: UTF-8 text, one operation a line, "+ K" to insert and
// "- K" to delete (spaces around the sign optional, K from 0 to 65535), "#"
// starting a comment that runs to the end of the line, blank lines allowed,
// lines ended by "\n" or "\r\n", a byte order mark at the start ignored. On
// the first bad line: that line's number and why, and no operation.
inline ScriptParse ParseScript(std::string_view text)
{
    using namespace stepsfile_detail;
    ScriptParse result;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        const auto fail = [&](const std::string& why) {
            result.operations.clear();
            result.error = ScriptError{number, "Zeile " + std::to_string(number) + ": " + why};
            return result;
        };
        if (!IsUtf8(raw))
            return fail("kein gültiger UTF-8-Text.");
        if (raw.find('\0') != std::string_view::npos)
            return fail("enthält ein Nullzeichen.");
        std::string_view line = raw;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty())
            continue;

        const char sign = line.front();
        if (sign != '+' && sign != '-') {
            return fail(AfxQuote(Trim(raw)) +
                        " ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen.");
        }
        const std::string_view keyText = Trim(line.substr(1));
        const DecimalNumber key = AfxParseDecimal(keyText, 0, 65535);
        switch (key.fault) {
        case DecimalNumber::Fault::none:
            break;
        case DecimalNumber::Fault::empty:
            return fail("nach „" + std::string(1, sign) + "“ fehlt der Schlüssel.");
        case DecimalNumber::Fault::notDigits:
            return fail(AfxQuote(keyText) + " ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, "
                                            "nur aus Ziffern.");
        case DecimalNumber::Fault::outOfRange:
            return fail(AfxQuote(keyText) + " ist als Schlüssel zu groß: erlaubt sind 0 bis 65535.");
        }
        result.operations.push_back(ScriptOperation{sign == '+' ? TreeOperation::Insert : TreeOperation::Remove,
                                                    static_cast<std::uint16_t>(key.value)});
    }
    return result;
}

// A steps file for `operations`, one line each, that ParseScript reads back
// as the same operations.
inline std::string WriteScript(const std::vector<ScriptOperation>& operations)
{
    std::string out;
    out.reserve(operations.size() * 8);
    for (const ScriptOperation& op : operations) {
        out += op.operation == TreeOperation::Insert ? "+ " : "- ";
        out += std::to_string(op.key);
        out += '\n';
    }
    return out;
}
