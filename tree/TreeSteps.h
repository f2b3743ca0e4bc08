// The steps of the tree put into words, and what the command line and the
// window need around them. Standard library only.
//
// - StepName, OperationHeader, StepSentence, StepLine: the German name of a
//   step, the header of an operation ("Einfügen 47", "Löschen 20"), the
//   sentence that explains a step, and the one-line form the command line
//   prints for it:
//       Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45 steigt auf
//   Every text of a step is made here and nowhere else.
// - TreeSketch: a plain copy of a tree's shape (keys and children, no
//   pointers into the tree). SketchOf copies a tree; ApplyStep carries one
//   step out on a sketch, so that the tree as it stood at any step of an
//   operation follows from the sketch taken before it and its steps.
// - Steps files: ParseScript reads "+ 47" (insert) and "- 20" (delete) lines,
//   with "#" comments and blank lines; a bad line gives its number and the
//   reason, and no operation at all. WriteScript writes such a file.
// - RandomKeys: N distinct keys from a seed, the same on every machine;
//   FillKeys: 1..N ascending or descending; ParseRandomArgument and
//   ParseFillArgument read the "N[,SEED]" and "asc,N" / "desc,N" arguments.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tree/TreeObserver.h"

// ---------------------------------------------------------------------------
// Texts

inline std::string_view StepName(TreeStepKind kind)
{
    switch (kind) {
    case TreeStepKind::Present:
        return "Vorhanden";
    case TreeStepKind::Inserted:
        return "Eingefügt";
    case TreeStepKind::Split:
        return "Teilung";
    case TreeStepKind::NewRoot:
        return "Neue Wurzel";
    case TreeStepKind::NotFound:
        return "Nicht gefunden";
    case TreeStepKind::Removed:
        return "Entfernt";
    case TreeStepKind::Replaced:
        return "Ersetzt";
    case TreeStepKind::Borrowed:
        return "Ausgleich";
    case TreeStepKind::Merged:
        return "Verschmelzung";
    case TreeStepKind::RootDropped:
        return "Wurzel entfällt";
    }
    return "?";
}

template <class Key>
std::string OperationHeader(TreeOperation operation, const Key& key)
{
    return std::string(operation == TreeOperation::Insert ? "Einfügen " : "Löschen ") + std::to_string(key);
}

namespace treesteps_detail {

template <class Key>
std::string Bracket(const Key* keys, std::size_t count)
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        out += std::to_string(keys[i]);
    }
    out += ']';
    return out;
}

template <class Key>
std::string Bracket(const PageKeys<Key>& page)
{
    return Bracket(page.keys.data(), static_cast<std::size_t>(page.count));
}

template <class Key>
std::string Bracket(const std::vector<Key>& keys)
{
    return Bracket(keys.data(), keys.size());
}

template <class Key>
std::vector<Key> KeysOf(const PageKeys<Key>& page)
{
    return std::vector<Key>(page.keys.begin(), page.keys.begin() + page.count);
}

// The page's keys with `key` put in at `index` (0-based) or taken out there.
template <class Key>
std::vector<Key> With(const PageKeys<Key>& page, std::size_t index, const Key& key)
{
    std::vector<Key> keys = KeysOf(page);
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(std::min(index, keys.size())), key);
    return keys;
}

template <class Key>
std::vector<Key> Without(const PageKeys<Key>& page, std::size_t index)
{
    std::vector<Key> keys = KeysOf(page);
    if (index < keys.size())
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    return keys;
}

// The merged page: left part, the key coming down, right part.
template <class Key>
std::vector<Key> Merged(const TreeStep<Key>& step)
{
    const bool right = step.side == TreeSide::Right;
    std::vector<Key> keys = KeysOf(right ? step.keys : step.secondKeys);
    keys.push_back(step.key);
    const std::vector<Key> rest = KeysOf(right ? step.secondKeys : step.keys);
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
}

// "rechten" or "linken", as in "dem rechten Nachbarn".
inline const char* Neighbour(TreeSide side)
{
    return side == TreeSide::Right ? "rechten" : "linken";
}

// "rechte" or "linke", as in "der rechte Nachbar".
inline const char* NeighbourSubject(TreeSide side)
{
    return side == TreeSide::Right ? "rechte" : "linke";
}

}  // namespace treesteps_detail

// The sentence that explains `step` to a learner, for example
//   Die Seite [35 40 45 50] läuft mit 47 über: [35 40] und [47 50] bleiben, 45 steigt auf.
template <class Key>
std::string StepSentence(const TreeStep<Key>& step)
{
    using namespace treesteps_detail;
    const std::string key = std::to_string(step.key);
    const std::string other = std::to_string(step.other);
    switch (step.kind) {
    case TreeStepKind::Present:
        return "Der Schlüssel " + key + " ist schon vorhanden, in der Seite " + Bracket(step.keys) +
               "; nichts ändert sich.";
    case TreeStepKind::Inserted:
        if (step.keys.count == 0)
            return "Der Baum ist leer: " + key + " wird der erste Schlüssel der Wurzel.";
        return "Das Blatt " + Bracket(step.keys) + " hat noch Platz: " + key + " wird eingefügt, es entsteht " +
               Bracket(With(step.keys, static_cast<std::size_t>(step.slot - 1), step.key)) + ".";
    case TreeStepKind::Split: {
        const std::vector<Key> five = KeysOf(step.keys);
        std::vector<Key> before = five;
        before.erase(before.begin() + step.slot);
        return "Die Seite " + Bracket(before) + " läuft mit " + other + " über: " + Bracket(five.data(), 2) + " und " +
               Bracket(five.data() + 3, 2) + " bleiben, " + key + " steigt auf.";
    }
    case TreeStepKind::NewRoot:
        return "Die Wurzel hat sich geteilt: " + key + " bildet die neue Wurzel, der Baum wächst um eine Ebene.";
    case TreeStepKind::NotFound:
        return "Der Schlüssel " + key + " ist nicht vorhanden; nichts ändert sich.";
    case TreeStepKind::Removed:
        return key + " wird aus dem Blatt " + Bracket(step.keys) + " entfernt, es bleibt " +
               Bracket(Without(step.keys, static_cast<std::size_t>(step.slot - 1))) + ".";
    case TreeStepKind::Replaced:
        return key + " steht in einer inneren Seite und wird durch seinen Vorgänger " + other +
               " ersetzt, den größten Schlüssel seines linken Teilbaums; " + other + " verlässt dafür das Blatt " +
               Bracket(step.secondKeys) + ".";
    case TreeStepKind::Borrowed:
        return Bracket(step.keys) + " hat zu wenig Schlüssel: " + key + " kommt aus der Elternseite herunter, " + other +
               " steigt vom " + Neighbour(step.side) + " Nachbarn auf. Der Nachbar " + Bracket(step.secondKeys) +
               " hat mehr als zwei Schlüssel und kann einen abgeben.";
    case TreeStepKind::Merged:
        return Bracket(step.keys) + " hat zu wenig Schlüssel, und der " + NeighbourSubject(step.side) + " Nachbar " +
               Bracket(step.secondKeys) + " hat keinen übrig: beide werden mit " + key +
               " aus der Elternseite zu " + Bracket(Merged(step)) + " verschmolzen.";
    case TreeStepKind::RootDropped:
        return "Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind " + Bracket(step.secondKeys) +
               " wird die neue Wurzel, der Baum verliert eine Ebene.";
    }
    return {};
}

// The command line's line for `step`: two spaces, the step's name, a colon,
// and its keys, for example
//     Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45 steigt auf
template <class Key>
std::string StepLine(const TreeStep<Key>& step)
{
    using namespace treesteps_detail;
    std::string line = "  " + std::string(StepName(step.kind)) + ": ";
    const std::string key = std::to_string(step.key);
    const std::string other = std::to_string(step.other);
    switch (step.kind) {
    case TreeStepKind::Present:
        return line + key + " steht schon in " + Bracket(step.keys);
    case TreeStepKind::Inserted:
        return line + key + " → " + Bracket(With(step.keys, static_cast<std::size_t>(step.slot - 1), step.key));
    case TreeStepKind::Split: {
        const std::vector<Key> five = KeysOf(step.keys);
        std::vector<Key> before = five;
        before.erase(before.begin() + step.slot);
        return line + Bracket(before) + " + " + other + " → " + Bracket(five.data(), 2) + " " +
               Bracket(five.data() + 3, 2) + ", " + key + " steigt auf";
    }
    case TreeStepKind::NewRoot:
        return line + "[" + key + "], eine Ebene mehr";
    case TreeStepKind::NotFound:
        return line + key;
    case TreeStepKind::Removed:
        return line + key + " aus " + Bracket(step.keys) + " → " +
               Bracket(Without(step.keys, static_cast<std::size_t>(step.slot - 1)));
    case TreeStepKind::Replaced:
        return line + key + " durch den Vorgänger " + other + " aus " + Bracket(step.secondKeys);
    case TreeStepKind::Borrowed:
        return line + Bracket(step.keys) + " mit dem " + Neighbour(step.side) + " Nachbarn " +
               Bracket(step.secondKeys) + ": " + key + " kommt herunter, " + other + " steigt auf";
    case TreeStepKind::Merged:
        return line + Bracket(step.keys) + " mit dem " + Neighbour(step.side) + " Nachbarn " +
               Bracket(step.secondKeys) + ", " + key + " kommt herunter → " + Bracket(Merged(step));
    case TreeStepKind::RootDropped:
        return line + Bracket(step.secondKeys) + " wird die Wurzel, eine Ebene weniger";
    }
    return line;
}

// ---------------------------------------------------------------------------
// Sketches: a tree's shape as plain values

template <class Key>
struct TreeSketch {
    std::vector<Key> keys;              // ascending
    std::vector<TreeSketch> children;   // none for a leaf, keys.size() + 1 otherwise

    bool operator==(const TreeSketch&) const = default;
};

namespace treesteps_detail {

template <class Key, class Page>
TreeSketch<Key> SketchOfPage(const Page* page)
{
    TreeSketch<Key> sketch;
    for (int i = 1; i <= page->count; ++i)
        sketch.keys.push_back(page->keys[i]);
    if (page->count > 0 && page->children[0] != nullptr) {
        for (int i = 0; i <= page->count; ++i)
            sketch.children.push_back(SketchOfPage<Key>(page->children[i]));
    }
    return sketch;
}

// The page `depth` levels down `path` from `root`; null when the path leads
// nowhere.
template <class Key>
TreeSketch<Key>* Follow(TreeSketch<Key>& root, const PagePlace& place, int depth)
{
    TreeSketch<Key>* page = &root;
    for (int i = 0; i < depth; ++i) {
        const auto slot = static_cast<std::size_t>(place.path[static_cast<std::size_t>(i)]);
        if (place.path[static_cast<std::size_t>(i)] < 0 || slot >= page->children.size())
            return nullptr;
        page = &page->children[slot];
    }
    return page;
}

template <class Key>
bool Holds(const TreeSketch<Key>& page, const PageKeys<Key>& keys)
{
    return page.keys == KeysOf(keys);
}

}  // namespace treesteps_detail

// The shape of `tree` (a Mirvak) as it is now.
template <class Tree>
auto SketchOf(const Tree& tree)
{
    using Key = std::remove_cvref_t<decltype(tree.root->keys[1])>;
    return treesteps_detail::SketchOfPage<Key>(tree.root);
}

// The sketch written in brackets, children in parentheses:
//   [30] ([10 20] [40 50 60])
template <class Key>
std::string SketchText(const TreeSketch<Key>& sketch)
{
    std::string out = treesteps_detail::Bracket(sketch.keys);
    if (!sketch.children.empty()) {
        out += " (";
        for (std::size_t i = 0; i < sketch.children.size(); ++i) {
            if (i > 0)
                out += ' ';
            out += SketchText(sketch.children[i]);
        }
        out += ')';
    }
    return out;
}

// Carries out `step` on `sketch`, which must be the tree as it stood just
// before the step. False, with the sketch unchanged or partly changed, when
// the step does not fit the sketch (its pages or keys are not there).
//
// A split leaves the rising key and the new page in the page above, which
// may then hold five keys until its own split, the next step; a split of the
// root makes the new root at once, and the Neue Wurzel step that follows
// changes nothing more.
template <class Key>
bool ApplyStep(TreeSketch<Key>& sketch, const TreeStep<Key>& step)
{
    using namespace treesteps_detail;
    using Sketch = TreeSketch<Key>;
    const int level = step.page.level;
    Sketch* page = Follow(sketch, step.page, level);
    if (page == nullptr)
        return false;
    switch (step.kind) {
    case TreeStepKind::Present:
    case TreeStepKind::NotFound:
        return Holds(*page, step.keys);
    case TreeStepKind::NewRoot:
        return level == 0 && page->keys.size() == 1 && page->keys[0] == step.key;
    case TreeStepKind::Inserted: {
        const auto at = static_cast<std::size_t>(step.slot - 1);
        if (!Holds(*page, step.keys) || !page->children.empty() || at > page->keys.size())
            return false;
        page->keys.insert(page->keys.begin() + static_cast<std::ptrdiff_t>(at), step.key);
        return true;
    }
    case TreeStepKind::Split: {
        // A leaf takes the placed key now; a page above a split has taken
        // its item already.
        if (page->children.empty() && page->keys.size() == 4)
            page->keys.insert(page->keys.begin() + step.slot, step.other);
        if (page->keys != KeysOf(step.keys) || (!page->children.empty() && page->children.size() != 6))
            return false;
        Sketch right;
        right.keys.assign(page->keys.begin() + 3, page->keys.end());
        const Key rising = page->keys[2];
        page->keys.resize(2);
        if (!page->children.empty()) {
            right.children.assign(std::make_move_iterator(page->children.begin() + 3),
                                  std::make_move_iterator(page->children.end()));
            page->children.resize(3);
        }
        if (level == 0) {
            Sketch grown;
            grown.keys.push_back(rising);
            grown.children.push_back(std::move(sketch));
            grown.children.push_back(std::move(right));
            sketch = std::move(grown);
            return true;
        }
        Sketch* parent = Follow(sketch, step.page, level - 1);
        const auto slot = static_cast<std::size_t>(step.page.path[static_cast<std::size_t>(level - 1)]);
        parent->keys.insert(parent->keys.begin() + static_cast<std::ptrdiff_t>(slot), rising);
        parent->children.insert(parent->children.begin() + static_cast<std::ptrdiff_t>(slot) + 1, std::move(right));
        return true;
    }
    case TreeStepKind::Removed: {
        const auto at = static_cast<std::size_t>(step.slot - 1);
        if (!Holds(*page, step.keys) || !page->children.empty() || at >= page->keys.size())
            return false;
        page->keys.erase(page->keys.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    case TreeStepKind::Replaced: {
        Sketch* leaf = Follow(sketch, step.second, step.second.level);
        const auto at = static_cast<std::size_t>(step.slot - 1);
        if (leaf == nullptr || !Holds(*page, step.keys) || !Holds(*leaf, step.secondKeys) || leaf->keys.empty() ||
            at >= page->keys.size())
            return false;
        page->keys[at] = leaf->keys.back();
        leaf->keys.pop_back();
        return true;
    }
    case TreeStepKind::Borrowed:
    case TreeStepKind::Merged: {
        if (level == 0)
            return false;
        Sketch* parent = Follow(sketch, step.page, level - 1);
        const bool rightSide = step.side == TreeSide::Right;
        const auto s = static_cast<std::size_t>(step.slot);
        const std::size_t t = rightSide ? s + 1 : s - 1;
        if (step.slot < 0 || t >= parent->children.size() || s >= parent->children.size())
            return false;
        Sketch& a = parent->children[s];
        Sketch& b = parent->children[t];
        const std::size_t separator = rightSide ? s : s - 1;
        if (!Holds(a, step.keys) || !Holds(b, step.secondKeys) || parent->keys[separator] != step.key)
            return false;
        if (step.kind == TreeStepKind::Borrowed) {
            if (rightSide) {
                a.keys.push_back(parent->keys[separator]);
                parent->keys[separator] = b.keys.front();
                b.keys.erase(b.keys.begin());
                if (!b.children.empty()) {
                    a.children.push_back(std::move(b.children.front()));
                    b.children.erase(b.children.begin());
                }
            } else {
                a.keys.insert(a.keys.begin(), parent->keys[separator]);
                parent->keys[separator] = b.keys.back();
                b.keys.pop_back();
                if (!b.children.empty()) {
                    a.children.insert(a.children.begin(), std::move(b.children.back()));
                    b.children.pop_back();
                }
            }
            return true;
        }
        Sketch& kept = rightSide ? a : b;
        Sketch& gone = rightSide ? b : a;
        kept.keys.push_back(parent->keys[separator]);
        kept.keys.insert(kept.keys.end(), gone.keys.begin(), gone.keys.end());
        kept.children.insert(kept.children.end(), std::make_move_iterator(gone.children.begin()),
                             std::make_move_iterator(gone.children.end()));
        const std::size_t goneSlot = rightSide ? t : s;
        parent->keys.erase(parent->keys.begin() + static_cast<std::ptrdiff_t>(separator));
        parent->children.erase(parent->children.begin() + static_cast<std::ptrdiff_t>(goneSlot));
        return true;
    }
    case TreeStepKind::RootDropped: {
        if (level != 0 || !sketch.keys.empty() || sketch.children.size() != 1)
            return false;
        Sketch child = std::move(sketch.children.front());
        sketch = std::move(child);
        return true;
    }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Steps files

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

namespace treesteps_detail {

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

// What a line shows of itself in a message: at most 40 bytes, cut at a
// character's start.
inline std::string Quote(std::string_view s)
{
    std::size_t n = std::min<std::size_t>(s.size(), 40);
    while (n < s.size() && n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return "„" + std::string(s.substr(0, n)) + (n < s.size() ? "…" : "") + "“";
}

// A key written as decimal digits, 0..65535; nullopt otherwise.
inline std::optional<std::uint32_t> Digits(std::string_view s, std::uint32_t most)
{
    if (s.empty() || s.size() > 10)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > most)
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

inline bool AllDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace treesteps_detail

// Reads a steps file: UTF-8 text, one operation a line, "+ K" to insert and
// "- K" to delete (spaces around the sign optional, K from 0 to 65535), "#"
// starting a comment that runs to the end of the line, blank lines allowed,
// lines ended by "\n" or "\r\n", a byte order mark at the start ignored. On
// the first bad line: that line's number and why, and no operation.
inline ScriptParse ParseScript(std::string_view text)
{
    using namespace treesteps_detail;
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
            return fail(Quote(Trim(raw)) +
                        " ist kein Schritt: erwartet wird „+ Schlüssel“ zum Einfügen oder „- Schlüssel“ zum Löschen.");
        }
        const std::string_view keyText = Trim(line.substr(1));
        if (keyText.empty())
            return fail("nach „" + std::string(1, sign) + "“ fehlt der Schlüssel.");
        if (!AllDigits(keyText)) {
            return fail(Quote(keyText) + " ist kein Schlüssel: erwartet wird eine ganze Zahl von 0 bis 65535, "
                                         "nur aus Ziffern.");
        }
        const std::optional<std::uint32_t> key = Digits(keyText, 65535);
        if (!key)
            return fail(Quote(keyText) + " ist als Schlüssel zu groß: erlaubt sind 0 bis 65535.");
        result.operations.push_back(ScriptOperation{sign == '+' ? TreeOperation::Insert : TreeOperation::Remove,
                                                    static_cast<std::uint16_t>(*key)});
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

// ---------------------------------------------------------------------------
// Keys for filling a tree

inline constexpr std::uint32_t kKeyRange = 65536;  // the keys 0..65535

// `n` distinct keys (1 <= n <= 65536) in a random order fixed by `seed`, the
// same with every compiler and library: a Fisher-Yates shuffle of 0..65535
// cut after n draws, driven by std::mt19937, whose output the standard fixes,
// each draw made uniform by rejection rather than by a library
// distribution. An n outside 1..65536 gives no keys.
inline std::vector<std::uint16_t> RandomKeys(std::uint32_t n, std::uint32_t seed)
{
    if (n < 1 || n > kKeyRange)
        return {};
    std::vector<std::uint16_t> keys(kKeyRange);
    for (std::uint32_t i = 0; i < kKeyRange; ++i)
        keys[i] = static_cast<std::uint16_t>(i);
    std::mt19937 rng(seed);
    for (std::uint32_t i = 0; i < n; ++i) {
        // A uniform draw from 0..bound-1: values of the generator at or
        // above the last whole multiple of bound are drawn again.
        const std::uint32_t bound = kKeyRange - i;
        const std::uint64_t span = std::uint64_t{1} << 32;
        const std::uint64_t limit = span - span % bound;
        std::uint64_t x = 0;
        do {
            x = static_cast<std::uint32_t>(rng());
        } while (x >= limit);
        const std::uint32_t j = i + static_cast<std::uint32_t>(x % bound);
        std::swap(keys[i], keys[j]);
    }
    keys.resize(n);
    return keys;
}

enum class FillOrder : std::uint8_t { Ascending, Descending };

// The keys 1..n (1 <= n <= 65535) in ascending or descending order; an n
// outside that gives no keys.
inline std::vector<std::uint16_t> FillKeys(FillOrder order, std::uint32_t n)
{
    if (n < 1 || n > kKeyRange - 1)
        return {};
    std::vector<std::uint16_t> keys(n);
    for (std::uint32_t i = 0; i < n; ++i)
        keys[i] = static_cast<std::uint16_t>(order == FillOrder::Ascending ? i + 1 : n - i);
    return keys;
}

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
inline Parsed<RandomArgument> ParseRandomArgument(std::string_view text)
{
    using namespace treesteps_detail;
    const std::string expected =
        " erwartet wird N oder N,SEED: N von 1 bis 65536 Schlüssel, SEED eine ganze Zahl von 0 bis 4294967295.";
    const std::size_t comma = text.find(',');
    const std::string_view countText = text.substr(0, comma);
    const std::optional<std::uint32_t> count = Digits(countText, kKeyRange);
    if (!count || *count == 0)
        return {std::nullopt, Quote(text) + " ist keine gültige Anzahl:" + expected};
    RandomArgument argument;
    argument.count = *count;
    if (comma != std::string_view::npos) {
        const std::optional<std::uint32_t> seed = Digits(text.substr(comma + 1), 4294967295u);
        if (!seed)
            return {std::nullopt, Quote(text) + " enthält keinen gültigen Startwert:" + expected};
        argument.seed = *seed;
    }
    return {argument, {}};
}

// "asc,N" or "desc,N" with 1 <= N <= 65535.
inline Parsed<FillArgument> ParseFillArgument(std::string_view text)
{
    using namespace treesteps_detail;
    const std::string expected = " erwartet wird asc,N oder desc,N mit N von 1 bis 65535.";
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {std::nullopt, Quote(text) + " ist keine gültige Füllung:" + expected};
    FillArgument argument;
    const std::string_view order = text.substr(0, comma);
    if (order == "asc")
        argument.order = FillOrder::Ascending;
    else if (order == "desc")
        argument.order = FillOrder::Descending;
    else
        return {std::nullopt, Quote(text) + " nennt keine gültige Reihenfolge:" + expected};
    const std::optional<std::uint32_t> count = Digits(text.substr(comma + 1), kKeyRange - 1);
    if (!count || *count == 0)
        return {std::nullopt, Quote(text) + " nennt keine gültige Anzahl:" + expected};
    argument.count = *count;
    return {argument, {}};
}
