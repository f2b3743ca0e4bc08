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
        Add(value);
        return *this;
    }
    AfxText&& arg(std::string_view value) &&
    {
        Add(value);
        return std::move(*this);
    }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    AfxText& arg(Number value) &
    {
        return arg(std::string_view(std::to_string(value)));
    }
    template <std::integral Number>
        requires(!std::same_as<Number, char> && !std::same_as<Number, bool>)
    AfxText&& arg(Number value) &&
    {
        return std::move(*this).arg(std::string_view(std::to_string(value)));
    }

    // The text with its arguments put in: the first argument for the lowest
    // number among the placeholders, the next for the next, and so on. A
    // placeholder is "%" and one or two digits, 1 to 99, as in Qt. Short
    // texts take no memory beyond their own (std::string's small buffer),
    // as the document's history relies on.
    std::string str() const
    {
        if (m_count == 0)
            return m_text;
        bool used[kMostNumber + 1] = {};
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            std::size_t length = 0;
            if (const int number = NumberAt(i, length); number > 0)
                used[number] = true;
        }
        // The argument of each number: how many numbers below it are used.
        int rank[kMostNumber + 1] = {};
        for (int n = 1, below = 0; n <= kMostNumber; ++n) {
            rank[n] = below;
            below += used[n] ? 1 : 0;
        }
        std::string out;
        for (std::size_t i = 0; i < m_text.size(); ++i) {
            std::size_t length = 0;
            const int number = NumberAt(i, length);
            if (number > 0 && static_cast<std::size_t>(rank[number]) < m_count) {
                out += Argument(static_cast<std::size_t>(rank[number]));
                i += length - 1;
            } else {
                out += m_text[i];
            }
        }
        return out;
    }
    operator std::string() const { return str(); }

private:
    static constexpr int kMostNumber = 99;
    static constexpr std::size_t kInline = 10;

    // The number of the placeholder at `i` and its length, or 0.
    int NumberAt(std::size_t i, std::size_t& length) const
    {
        if (m_text[i] != '%' || i + 1 >= m_text.size() || !IsDigit(m_text[i + 1]))
            return 0;
        int number = m_text[i + 1] - '0';
        length = 2;
        if (i + 2 < m_text.size() && IsDigit(m_text[i + 2])) {
            number = number * 10 + (m_text[i + 2] - '0');
            length = 3;
        }
        return number;
    }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    void Add(std::string_view value)
    {
        if (m_count < kInline)
            m_inline[m_count].assign(value);
        else
            m_more.emplace_back(value);
        ++m_count;
    }
    const std::string& Argument(std::size_t i) const { return i < kInline ? m_inline[i] : m_more[i - kInline]; }

    std::string m_text;
    std::string m_inline[kInline];  // the first arguments, without a vector's memory
    std::vector<std::string> m_more;
    std::size_t m_count = 0;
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
