// The texts a user reads, in the language chosen. Every such text is written
// in the source language (German) as a literal, in a context that groups it:
//
//     AfxTr("StepTexts", "Der Schlüssel %1 ist nicht vorhanden.").arg(key)
//
// AfxTr hands context and text to the translator that the window side
// installs at start (AfxSetTranslator); without one, as in the tree's tests,
// the text stays as written. %1 to %99 stand for the arguments given with
// arg(), in the order of their numbers, so that a translation may put them
// in another order; they are all put in at once, so an argument that holds
// "%2" stays as it is.
//
// A text kept as data, such as a resource, is marked AFX_TEXT("context",
// "text") where it is written and translated with AfxTr where it is read.
// Qt's lupdate finds both forms (it is run with
// -tr-function-alias translate+=AfxTr,QT_TRANSLATE_NOOP+=AFX_TEXT), so the
// context and the text have to be literals. Standard library only,
// header-only, for the tree too.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks `text` as a text of `context` that is translated where it is read.
#define AFX_TEXT(context, text) text

// The text of `source` (UTF-8) in the language chosen, from `context`; an
// empty result means that there is no translation.
using AfxTranslator = std::string (*)(const char* context, const char* source);

namespace afx_translation_detail {
inline AfxTranslator g_translator = nullptr;
}  // namespace afx_translation_detail

// Installs the translator; null brings back the texts as written.
inline void AfxSetTranslator(AfxTranslator translator) { afx_translation_detail::g_translator = translator; }

// A translated text with the arguments for its placeholders %1 to %99.
class AfxText {
public:
    explicit AfxText(std::string text) : m_text(std::move(text)) {}

    AfxText& arg(std::string_view value) &
    {
        m_args.emplace_back(value);
        return *this;
    }
    AfxText&& arg(std::string_view value) &&
    {
        m_args.emplace_back(value);
        return std::move(*this);
    }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    AfxText&& arg(Number value) &&
    {
        return std::move(*this).arg(std::string_view(std::to_string(value)));
    }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    AfxText& arg(Number value) &
    {
        return arg(std::string_view(std::to_string(value)));
    }

    // The text with its arguments put in: the first argument for the lowest
    // number among the placeholders, the next for the next, and so on. A
    // placeholder is "%" and one or two digits, 1 to 99, as in Qt.
    std::string str() const
    {
        if (m_args.empty())
            return m_text;
        // Each placeholder's number, where it starts, and its length.
        struct Placeholder {
            std::size_t at;
            std::size_t length;
            int number;
        };
        std::vector<Placeholder> found;
        for (std::size_t i = 0; i + 1 < m_text.size(); ++i) {
            if (m_text[i] != '%' || !IsDigit(m_text[i + 1]))
                continue;
            int number = m_text[i + 1] - '0';
            std::size_t length = 2;
            if (i + 2 < m_text.size() && IsDigit(m_text[i + 2])) {
                number = number * 10 + (m_text[i + 2] - '0');
                length = 3;
            }
            if (number > 0)
                found.push_back({i, length, number});
        }
        // Placeholder number -> argument, in the order of the numbers.
        std::vector<int> numbers;
        for (const Placeholder& p : found)
            numbers.push_back(p.number);
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        std::string out;
        out.reserve(m_text.size() + 16 * m_args.size());
        std::size_t from = 0;
        for (const Placeholder& p : found) {
            const auto rank = static_cast<std::size_t>(
                std::lower_bound(numbers.begin(), numbers.end(), p.number) - numbers.begin());
            if (rank >= m_args.size())
                continue;
            out.append(m_text, from, p.at - from);
            out += m_args[rank];
            from = p.at + p.length;
        }
        out.append(m_text, from, std::string::npos);
        return out;
    }
    operator std::string() const { return str(); }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string m_text;
    std::vector<std::string> m_args;
};

inline std::string operator+(const std::string& left, const AfxText& right) { return left + right.str(); }
inline std::string operator+(const AfxText& left, const std::string& right) { return left.str() + right; }
inline std::string operator+(const char* left, const AfxText& right) { return left + right.str(); }
inline std::string operator+(const AfxText& left, const char* right) { return left.str() + right; }
inline std::string operator+(const AfxText& left, char right) { return left.str() + right; }
inline std::string& operator+=(std::string& left, const AfxText& right) { return left += right.str(); }

// The text `source` of `context` in the language chosen.
inline AfxText AfxTr(const char* context, const char* source)
{
    if (afx_translation_detail::g_translator != nullptr) {
        std::string translated = afx_translation_detail::g_translator(context, source);
        if (!translated.empty())
            return AfxText(std::move(translated));
    }
    return AfxText(source);
}
