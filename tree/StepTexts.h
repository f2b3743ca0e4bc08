// The steps of the tree put into words: every text of a step is made here
// and nowhere else.
//
// - StepName: the German name of a step ("Teilung", "Verschmelzung", ...).
// - OperationHeader: the header of an operation, "Einfügen 47" or
//   "Löschen 20".
// - StepSentence: the sentence that explains a step to a learner, as the
//   step panel shows it.
// - StepLine: the one-line form the command line prints for a step:
//       Teilung: [35 40 45 50] + 47 → [35 40] [47 50], 45 steigt auf
//
// Each text is made from the step alone (see TreeObserver.h for what a step
// carries), never from the tree; where a text depends on the half-page size
// n, it takes the step's. The texts of n = 2 are the classic ones; for other
// n the repairs name the bound the page fell below ("hat nur noch 0
// Schlüssel, weniger als n = 1"). Standard library only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tree/KeyList.h"
#include "tree/TreeObserver.h"

// The German name of a kind of step, as the panel and the command line show it.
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

// "Einfügen 47" or "Löschen 20".
template <class Key>
std::string OperationHeader(TreeOperation operation, const Key& key)
{
    return std::string(operation == TreeOperation::Insert ? "Einfügen " : "Löschen ") + std::to_string(key);
}

namespace steptexts_detail {

// The page's keys with `key` put in at `index` (0-based) or taken out there.
template <class Key>
std::vector<Key> With(const PageKeys<Key>& page, std::size_t index, const Key& key)
{
    std::vector<Key> keys = KeyListOf(page);
    keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(std::min(index, keys.size())), key);
    return keys;
}

template <class Key>
std::vector<Key> Without(const PageKeys<Key>& page, std::size_t index)
{
    std::vector<Key> keys = KeyListOf(page);
    if (index < keys.size())
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
    return keys;
}

// The merged page: left part, the key coming down, right part.
template <class Key>
std::vector<Key> Merged(const TreeStep<Key>& step)
{
    const bool right = step.side == TreeSide::Right;
    std::vector<Key> keys = KeyListOf(right ? step.keys : step.secondKeys);
    keys.push_back(step.key);
    const std::vector<Key> rest = KeyListOf(right ? step.secondKeys : step.keys);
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

// A small count in words, as in "mehr als zwei Schlüssel", "kann einen
// abgeben" or "hätte sie fünf Schlüssel"; other counts in digits.
inline std::string CountWord(int count)
{
    static constexpr const char* kWords[] = {"einen", "zwei", "drei",   "vier", "fünf",
                                             "sechs", "sieben", "acht", "neun"};
    if (count >= 1 && count <= 9)
        return kWords[count - 1];
    return std::to_string(count);
}

// How the page of a repair falls short: "hat zu wenig Schlüssel" for n = 2,
// for other n with the bound, "hat nur noch 0 Schlüssel, weniger als n = 1".
template <class Key>
std::string TooFew(const TreeStep<Key>& step)
{
    if (step.halfPage == 2)
        return "hat zu wenig Schlüssel";
    return "hat nur noch " + std::to_string(step.keys.count) + " Schlüssel, weniger als n = " +
           std::to_string(step.halfPage);
}

// The keys of a borrow's neighbour that follow the key coming down into the
// page: its k - 1 keys nearest to the page, in ascending order; none for
// n = 2, where a neighbour lends one key.
template <class Key>
std::vector<Key> Following(const TreeStep<Key>& step)
{
    const std::vector<Key> neighbour = KeyListOf(step.secondKeys);
    const int lent = KeysToLend(step.secondKeys.count, step.halfPage);
    if (lent < 2 || static_cast<std::size_t>(lent) > neighbour.size())
        return {};
    const auto follow = static_cast<std::ptrdiff_t>(lent - 1);
    if (step.side == TreeSide::Right)
        return std::vector<Key>(neighbour.begin(), neighbour.begin() + follow);
    return std::vector<Key>(neighbour.end() - follow, neighbour.end());
}

// The two pages a borrow leaves, from left to right: the page with the key
// that came down (and those that followed it), and the neighbour without
// the keys it gave.
template <class Key>
std::pair<std::vector<Key>, std::vector<Key>> AfterBorrow(const TreeStep<Key>& step)
{
    std::vector<Key> page = KeyListOf(step.keys);
    std::vector<Key> neighbour = KeyListOf(step.secondKeys);
    const auto lent = static_cast<std::size_t>(std::clamp(static_cast<int>(KeysToLend(step.secondKeys.count, step.halfPage)), 1,
                                                          static_cast<int>(neighbour.size())));
    const auto moved = static_cast<std::ptrdiff_t>(lent - 1);
    if (step.side == TreeSide::Right) {
        page.push_back(step.key);
        page.insert(page.end(), neighbour.begin(), neighbour.begin() + moved);
        neighbour.erase(neighbour.begin(), neighbour.begin() + static_cast<std::ptrdiff_t>(lent));
        return {page, neighbour};
    }
    std::vector<Key> left(neighbour.begin(), neighbour.end() - static_cast<std::ptrdiff_t>(lent));
    std::vector<Key> grown(neighbour.end() - moved, neighbour.end());
    grown.push_back(step.key);
    grown.insert(grown.end(), page.begin(), page.end());
    return {left, grown};
}

// Keys as a list in words: "40", "40 und 45", "40, 45 und 50".
template <class Key>
std::string KeysInWords(const std::vector<Key>& keys)
{
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            out += i + 1 == keys.size() ? " und " : ", ";
        out += std::to_string(keys[i]);
    }
    return out;
}

}  // namespace steptexts_detail

// The sentence that explains `step` to a learner, for example
//   Die Seite [35 40 45 50] ist voll: mit 47 hätte sie fünf Schlüssel. Sie
//   wird in [35 40] und [47 50] geteilt, der mittlere Schlüssel 45 steigt in
//   die Elternseite auf.
template <class Key>
std::string StepSentence(const TreeStep<Key>& step)
{
    using namespace steptexts_detail;
    const std::string key = std::to_string(step.key);
    const std::string other = std::to_string(step.other);
    switch (step.kind) {
    case TreeStepKind::Present:
        return "Der Schlüssel " + key + " steht schon in der Seite " + BracketedKeys(step.keys) +
               "; nichts ändert sich.";
    case TreeStepKind::Inserted:
        if (step.keys.count == 0)
            return "Der Baum ist leer: " + key + " wird der erste Schlüssel der Wurzel.";
        return "Das Blatt " + BracketedKeys(step.keys) + " hat noch Platz: " + key + " wird eingefügt, es entsteht " +
               BracketedKeys(With(step.keys, static_cast<std::size_t>(step.slot - 1), step.key)) + ".";
    case TreeStepKind::Split: {
        const std::vector<Key> all = KeyListOf(step.keys);
        const auto half = static_cast<std::size_t>(step.halfPage);
        std::vector<Key> before = all;
        before.erase(before.begin() + step.slot);
        // The root has no parent yet: the step after says what becomes of
        // the middle key.
        const char* rises = step.page.level == 0 ? " steigt auf." : " steigt in die Elternseite auf.";
        return "Die Seite " + BracketedKeys(before) + " ist voll: mit " + other + " hätte sie " +
               CountWord(static_cast<int>(all.size())) + " Schlüssel. Sie wird in " +
               BracketedKeys(all.data(), half) + " und " + BracketedKeys(all.data() + half + 1, half) +
               " geteilt, der mittlere Schlüssel " + key + rises;
    }
    case TreeStepKind::NewRoot:
        return "Die geteilte Seite war die Wurzel und hat keine Elternseite: " + key +
               " wird die neue Wurzel, der Baum wächst an der Wurzel um eine Ebene.";
    case TreeStepKind::NotFound:
        return "Der Schlüssel " + key + " ist nicht vorhanden; nichts ändert sich.";
    case TreeStepKind::Removed:
        return key + " wird aus dem Blatt " + BracketedKeys(step.keys) + " entfernt, es bleibt " +
               BracketedKeys(Without(step.keys, static_cast<std::size_t>(step.slot - 1))) + ".";
    case TreeStepKind::Replaced:
        return key + " steht in einer inneren Seite und wird durch seinen Vorgänger " + other +
               " ersetzt, den größten Schlüssel seines linken Teilbaums; " + other + " verlässt dafür das Blatt " +
               BracketedKeys(step.secondKeys) + ".";
    case TreeStepKind::Borrowed: {
        const std::vector<Key> following = Following(step);
        const std::string follow =
            following.empty() ? std::string()
                              : KeysInWords(following) + (following.size() == 1 ? " rückt" : " rücken") + " vom " +
                                    Neighbour(step.side) + " Nachbarn nach, ";
        const auto [left, right] = AfterBorrow(step);
        return BracketedKeys(step.keys) + " " + TooFew(step) + ", aber der " + NeighbourSubject(step.side) +
               " Nachbar " + BracketedKeys(step.secondKeys) + " hat mehr als " + CountWord(step.halfPage) +
               " Schlüssel und kann " + CountWord(KeysToLend(step.secondKeys.count, step.halfPage)) + " abgeben: " + key +
               " kommt aus der Elternseite herunter, " + follow + other + " steigt vom " + Neighbour(step.side) +
               " Nachbarn in die Elternseite auf. Es entstehen " + BracketedKeys(left) + " und " +
               BracketedKeys(right) + ".";
    }
    case TreeStepKind::Merged:
        return BracketedKeys(step.keys) + " " + TooFew(step) + ", und der " + NeighbourSubject(step.side) + " Nachbar " +
               BracketedKeys(step.secondKeys) + " hat keinen übrig: beide werden mit " + key +
               " aus der Elternseite zu " + BracketedKeys(Merged(step)) + " verschmolzen.";
    case TreeStepKind::RootDropped:
        return "Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind " + BracketedKeys(step.secondKeys) +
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
    using namespace steptexts_detail;
    std::string line = "  " + std::string(StepName(step.kind)) + ": ";
    const std::string key = std::to_string(step.key);
    const std::string other = std::to_string(step.other);
    switch (step.kind) {
    case TreeStepKind::Present:
        return line + key + " steht schon in " + BracketedKeys(step.keys);
    case TreeStepKind::Inserted:
        return line + key + " → " + BracketedKeys(With(step.keys, static_cast<std::size_t>(step.slot - 1), step.key));
    case TreeStepKind::Split: {
        const std::vector<Key> all = KeyListOf(step.keys);
        const auto half = static_cast<std::size_t>(step.halfPage);
        std::vector<Key> before = all;
        before.erase(before.begin() + step.slot);
        return line + BracketedKeys(before) + " + " + other + " → " + BracketedKeys(all.data(), half) + " " +
               BracketedKeys(all.data() + half + 1, half) + ", " + key + " steigt auf";
    }
    case TreeStepKind::NewRoot:
        return line + "[" + key + "], eine Ebene mehr";
    case TreeStepKind::NotFound:
        return line + key;
    case TreeStepKind::Removed:
        return line + key + " aus " + BracketedKeys(step.keys) + " → " +
               BracketedKeys(Without(step.keys, static_cast<std::size_t>(step.slot - 1)));
    case TreeStepKind::Replaced:
        return line + key + " durch den Vorgänger " + other + " aus " + BracketedKeys(step.secondKeys) + " → " +
               BracketedKeys(Without(step.secondKeys, static_cast<std::size_t>(step.secondKeys.count - 1)));
    case TreeStepKind::Borrowed: {
        const std::vector<Key> following = Following(step);
        const std::string follow = following.empty() ? std::string()
                                                     : KeysInWords(following) +
                                                           (following.size() == 1 ? " rückt" : " rücken") + " nach, ";
        return line + BracketedKeys(step.keys) + " mit dem " + Neighbour(step.side) + " Nachbarn " +
               BracketedKeys(step.secondKeys) + ": " + key + " kommt herunter, " + follow + other + " steigt auf";
    }
    case TreeStepKind::Merged:
        return line + BracketedKeys(step.keys) + " mit dem " + Neighbour(step.side) + " Nachbarn " +
               BracketedKeys(step.secondKeys) + ", " + key + " kommt herunter → " + BracketedKeys(Merged(step));
    case TreeStepKind::RootDropped:
        return line + BracketedKeys(step.secondKeys) + " wird die Wurzel, eine Ebene weniger";
    }
    return line;
}

