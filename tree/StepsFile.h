// Steps files: a lesson's insertions and deletions as text, one a line,
//     n 3
//     # Eine Stunde
//     + 47
//     - 20
// read by ScriptReader (a part of the file at a time) or ParseScript (the
// whole text at once), and written by WriteScript. A steps file rebuilds a
// tree in exactly its shape, which a key file cannot. A line "n 3" before
// the first operation gives the half-page size of the tree the file is meant
// for; without one the file applies to any tree.
//
// Contract
// - Reading is all or nothing: on the first bad line it gives that line's
//   number and the reason in German, and no operation at all. A line is
//   checked as its bytes come: a null character or a byte that is no UTF-8
//   ends the reading at once, without waiting for the end of the line, so a
//   reader of a file stops at the first bad line, however long it is. Only
//   the part of a line before its comment is kept while it is read, and of
//   its comment what a note keeps (ScriptNote: a few hundred bytes).
// - WriteScript writes what the readers read back as the same operations
//   and half-page size; the keys of a tree rebuilt from its keys (an opened
//   file, a half-page size chosen) come first, as the rebuild inserted them.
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
#include "framework/core/Translation.h"
#include "tree/TreeObserver.h"

struct ScriptOperation {
    TreeOperation operation;
    std::uint16_t key;

    bool operator==(const ScriptOperation&) const = default;
};

struct ScriptError {
    int line = 0;         // 1-based
    std::string message;  // in the language chosen, beginning with "Zeile N: "
};

// A comment of a steps file ("# ..."), with what follows the "#", standing
// before operation `before` of the file: a comment on a line of its own
// before the next operation, one after an operation before that operation.
struct ScriptNote {
    std::size_t before = 0;
    std::string text;

    bool operator==(const ScriptNote&) const = default;
};

struct ScriptParse {
    std::vector<ScriptOperation> operations;  // empty when there is an error
    std::optional<ScriptError> error;
    std::vector<ScriptNote> notes;            // the comments that say something, in order
    std::optional<int> halfPage;              // of an "n" line; none without one or when there is an error
};

// The half-page sizes an "n" line may name.
inline constexpr int kScriptLeastHalfPage = 1;
inline constexpr int kScriptMostHalfPage = 4;

namespace stepsfile_detail {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace stepsfile_detail

// Reads a steps file: UTF-8 text, one operation a line, "+ K" to insert and
// "- K" to delete (spaces around the sign optional, K from 0 to 65535), "#"
// starting a comment that runs to the end of the line, blank lines allowed,
// lines ended by "\n" or "\r\n", a byte order mark at the start ignored.
// At most one line "n N" (N from 1 to 4), before the first operation, gives
// the half-page size.
// The file comes in parts of any size (Read), then its end (End).
class ScriptReader {
public:
    // Takes the next bytes of the file; false once a line was bad.
    bool Read(std::string_view bytes)
    {
        for (const char c : bytes) {
            if (m_error)
                return false;
            if (m_start.size() < 3 && !m_started) {
                // The first three bytes wait: they may be a byte order mark.
                m_start += c;
                if (m_start.size() == 3)
                    Begin();
                continue;
            }
            Take(c);
        }
        return !m_error;
    }

    // The file has ended: its last line, if it has no "\n", is checked too.
    // False when a line was bad.
    bool End()
    {
        if (!m_started)
            Begin();
        if (!m_error && m_pending != 0)
            Fail(AfxTr("StepsFile", "kein gültiger UTF-8-Text."));
        if (!m_error && m_lineBegun)
            EndLine();
        if (m_error) {
            m_operations.clear();
            m_notes.clear();
            m_halfPage.reset();
        }
        return !m_error;
    }

    // The operations read: all of them after End, none after an error.
    std::vector<ScriptOperation>& Operations() { return m_operations; }
    // The comments read as notes, each before the operation of its index.
    std::vector<ScriptNote>& Notes() { return m_notes; }
    // The first bad line, if any.
    const std::optional<ScriptError>& Error() const { return m_error; }
    // The half-page size of the file's "n" line, if it has one.
    const std::optional<int>& HalfPage() const { return m_halfPage; }

private:
    static constexpr std::size_t kShown = 48;  // bytes of a line kept to quote it (a quote shows 40)
    static constexpr std::size_t kLongestNote = 400;  // bytes of a comment kept as a note

    // The first bytes are in: a byte order mark is dropped, anything else read.
    void Begin()
    {
        m_started = true;
        const std::string start = std::move(m_start);
        if (start == "\xEF\xBB\xBF")
            return;
        for (const char c : start) {
            if (m_error)
                return;
            Take(c);
        }
    }

    void Take(char c)
    {
        if (!m_lineBegun) {
            m_lineBegun = true;
            ++m_number;
        }
        if (c == '\n') {
            if (m_pending != 0)
                return Fail(AfxTr("StepsFile", "kein gültiger UTF-8-Text."));
            EndLine();
            return;
        }
        if (!Utf8(static_cast<unsigned char>(c)))
            return Fail(AfxTr("StepsFile", "kein gültiger UTF-8-Text."));
        if (c == '\0')
            return Fail(AfxTr("StepsFile", "enthält ein Nullzeichen."));
        // What a message quotes: the line from its first character on.
        if (!m_shown.empty() || !stepsfile_detail::IsBlank(c)) {
            if (m_shown.size() < kShown)
                m_shown += c;
            else if (!stepsfile_detail::IsBlank(c) && c != '\r')
                m_shownCut = true;
        }
        if (m_comment) {
            // A comment is kept as a note, as far as a note is read.
            if (m_note.size() < kLongestNote)
                m_note += c;
            else
                m_noteCut = true;
        } else if (c == '#') {
            m_comment = true;
        } else {
            m_content += c;
        }
    }

    // One more byte of UTF-8: false when it makes the text invalid.
    bool Utf8(unsigned char c)
    {
        if (m_pending == 0) {
            if (c < 0x80)
                return true;
            if (c == 0xC0 || c == 0xC1 || c > 0xF4)
                return false;  // no character begins so
            if ((c & 0xE0) == 0xC0) {
                m_pending = 1;
                m_code = c & 0x1Fu;
                m_least = 0x80;
            } else if ((c & 0xF0) == 0xE0) {
                m_pending = 2;
                m_code = c & 0x0Fu;
                m_least = 0x800;
            } else if ((c & 0xF8) == 0xF0) {
                m_pending = 3;
                m_code = c & 0x07u;
                m_least = 0x10000;
            } else {
                return false;
            }
            return true;
        }
        if ((c & 0xC0) != 0x80)
            return false;
        m_code = (m_code << 6) | (c & 0x3Fu);
        if (--m_pending > 0)
            return true;
        return m_code >= m_least && m_code <= 0x10FFFF && (m_code < 0xD800 || m_code > 0xDFFF);
    }

    void Fail(const std::string& why)
    {
        m_error = ScriptError{m_number, AfxTr("StepsFile", "Zeile %1: %2").arg(m_number).arg(why)};
        m_operations.clear();
    }

    // The line is complete: its step, if it has one, is added.
    void EndLine()
    {
        using stepsfile_detail::Trim;
        const std::string content = std::move(m_content);
        const std::string shown = std::move(m_shown);
        const bool shownCut = m_shownCut;
        m_content.clear();
        m_shown.clear();
        m_shownCut = false;
        m_comment = false;
        m_lineBegun = false;
        if (const std::string_view note = Trim(m_note); !note.empty()) {
            std::string text(note);
            if (m_noteCut) {
                // Cut at a character's start.
                while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
                    text.pop_back();
                if (!text.empty())
                    text.pop_back();
                text += "…";
            }
            m_notes.push_back(ScriptNote{m_operations.size(), std::move(text)});
        }
        m_note.clear();
        m_noteCut = false;

        const std::string_view line = Trim(content);
        if (line.empty())
            return;
        const char sign = line.front();
        if (sign == 'n' && (line.size() == 1 || stepsfile_detail::IsBlank(line[1]) ||
                            (line[1] >= '0' && line[1] <= '9')))
            return HalfPageLine(Trim(line.substr(1)));
        if (sign != '+' && sign != '-') {
            return Fail(AfxTr("StepsFile",
                              "%1 ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen.")
                            .arg(shownCut ? AfxQuote(shown) : AfxQuote(Trim(shown))));
        }
        const std::string_view keyText = Trim(line.substr(1));
        const DecimalNumber key = AfxParseDecimal(keyText, 0, 65535);
        switch (key.fault) {
        case DecimalNumber::Fault::none:
            break;
        case DecimalNumber::Fault::empty:
            return Fail(AfxTr("StepsFile", "nach „%1“ fehlt der Schlüssel.").arg(std::string(1, sign)));
        case DecimalNumber::Fault::notDigits:
            return Fail(AfxTr("StepsFile", "%1 ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, nur aus Ziffern.")
                            .arg(AfxQuote(keyText)));
        case DecimalNumber::Fault::outOfRange:
            return Fail(AfxTr("StepsFile", "%1 ist als Schlüssel zu groß: erlaubt sind 0 bis 65535.").arg(AfxQuote(keyText)));
        }
        m_operations.push_back(ScriptOperation{sign == '+' ? TreeOperation::Insert : TreeOperation::Remove,
                                               static_cast<std::uint16_t>(key.value)});
    }

    // A line "n N": the half-page size, once, before the first operation.
    void HalfPageLine(std::string_view value)
    {
        if (m_halfPage)
            return Fail(AfxTr("StepsFile", "die halbe Seitengröße steht schon in Zeile %1: eine Schrittdatei hat "
                                           "höchstens eine Zeile „n …“.")
                            .arg(m_halfPageLine));
        if (!m_operations.empty())
            return Fail(AfxTr("StepsFile", "„n“ steht nach dem ersten Schritt: die halbe Seitengröße gilt für die ganze "
                                           "Datei und steht vor ihrem ersten Schritt."));
        const DecimalNumber n = AfxParseDecimal(value, kScriptLeastHalfPage, kScriptMostHalfPage);
        switch (n.fault) {
        case DecimalNumber::Fault::none:
            break;
        case DecimalNumber::Fault::empty:
            return Fail(AfxTr("StepsFile", "nach „n“ fehlt die halbe Seitengröße: erwartet wird „n 1“ bis „n 4“."));
        case DecimalNumber::Fault::notDigits:
            return Fail(AfxTr("StepsFile", "%1 ist keine halbe Seitengröße: erwartet wird eine ganze Zahl von 1 bis 4, "
                                           "nur aus Ziffern.")
                            .arg(AfxQuote(value)));
        case DecimalNumber::Fault::outOfRange:
            return Fail(AfxTr("StepsFile", "%1 ist keine halbe Seitengröße: erlaubt sind 1 bis 4.").arg(AfxQuote(value)));
        }
        m_halfPage = static_cast<int>(n.value);
        m_halfPageLine = m_number;
    }

    std::vector<ScriptOperation> m_operations;
    std::optional<ScriptError> m_error;
    std::optional<int> m_halfPage;   // of the "n" line
    int m_halfPageLine = 0;          // and its number
    std::string m_start;         // the first bytes, until they are known to be no byte order mark
    bool m_started = false;      // the first bytes are past
    int m_number = 0;            // the line being read, from 1
    bool m_lineBegun = false;    // a byte of line m_number has come
    std::string m_content;       // the line so far, up to its comment
    bool m_comment = false;      // the line's comment has begun
    std::string m_note;          // the comment so far, as far as a note is kept
    bool m_noteCut = false;      // more of the comment followed
    std::vector<ScriptNote> m_notes;
    std::string m_shown;         // the line's first bytes from its first non-blank one, for a message
    bool m_shownCut = false;     // more than blanks follow m_shown
    int m_pending = 0;           // continuation bytes still due for the UTF-8 character begun
    std::uint32_t m_code = 0;    // that character so far
    std::uint32_t m_least = 0;   // the least code that character may have
};

// Reads a whole steps file at once, as ScriptReader does.
inline ScriptParse ParseScript(std::string_view text)
{
    ScriptReader reader;
    reader.Read(text);
    reader.End();
    return ScriptParse{std::move(reader.Operations()), reader.Error(), std::move(reader.Notes()), reader.HalfPage()};
}

// What a written steps file begins with, before its operations: the
// half-page size of its tree, and the keys of a tree that was rebuilt from
// its keys, in ascending order, which is how the rebuild inserted them.
struct ScriptStart {
    enum class Origin : std::uint8_t {
        None,            // no keys before the operations
        OpenedFile,      // the keys of an opened file
        HalfPageChosen,  // the keys of the tree when its half-page size was chosen
    };

    int halfPage = 2;
    Origin origin = Origin::None;
    std::vector<std::uint16_t> keys;
};

// A steps file for `operations`, one line each, that the readers read back
// as the same operations: first the line "n N" unless the half-page size of
// `start` is 2, then its keys under a comment saying where they come from,
// then the operations.
inline std::string WriteScript(const ScriptStart& start, const std::vector<ScriptOperation>& operations)
{
    std::string out;
    out.reserve((start.keys.size() + operations.size()) * 8 + 200);
    if (start.halfPage != 2)
        out += "n " + std::to_string(start.halfPage) + '\n';
    if (!start.keys.empty()) {
        const std::string count = std::to_string(start.keys.size());
        if (start.origin == ScriptStart::Origin::HalfPageChosen)
            out += "# Die Seitengröße n = " + std::to_string(start.halfPage) + " wurde gewählt: " + count +
                   " Schlüssel, aufsteigend neu eingefügt, wie die Wahl den Baum aufbaut\n";
        else
            out += "# Die geöffnete Datei: " + count +
                   " Schlüssel, aufsteigend eingefügt, wie das Öffnen den Baum aufbaut\n";
        for (const std::uint16_t key : start.keys) {
            out += "+ ";
            out += std::to_string(key);
            out += '\n';
        }
        out += "# Danach\n";
    }
    for (const ScriptOperation& op : operations) {
        out += op.operation == TreeOperation::Insert ? "+ " : "- ";
        out += std::to_string(op.key);
        out += '\n';
    }
    return out;
}

// The same, `opened` the keys of an opened file, for a tree of n = 2.
inline std::string WriteScript(const std::vector<ScriptOperation>& operations,
                               const std::vector<std::uint16_t>& opened = {})
{
    return WriteScript(ScriptStart{2, ScriptStart::Origin::OpenedFile, opened}, operations);
}
