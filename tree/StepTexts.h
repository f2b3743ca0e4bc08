// The steps of the tree put into words: every text of a step is made here
// and nowhere else.
//
// - StepName: the name of a step ("Teilung", "Verschmelzung", ...).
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
// Schlüssel, weniger als n = 1"). Every text is a whole sentence in the
// context "StepTexts", its keys put in as arguments, translated through
// AfxTr (framework/core/Translation.h). Standard library only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Translation.h"
#include "tree/KeyList.h"
#include "tree/TreeObserver.h"

// The name of a kind of step, as the panel and the command line show it.
inline std::string StepName(TreeStepKind kind)
{
    switch (kind) {
    case TreeStepKind::Present:
        return AfxTr("StepTexts", "Vorhanden");
    case TreeStepKind::Inserted:
        return AfxTr("StepTexts", "Eingefügt");
    case TreeStepKind::Split:
        return AfxTr("StepTexts", "Teilung");
    case TreeStepKind::NewRoot:
        return AfxTr("StepTexts", "Neue Wurzel");
    case TreeStepKind::NotFound:
        return AfxTr("StepTexts", "Nicht gefunden");
    case TreeStepKind::Removed:
        return AfxTr("StepTexts", "Entfernt");
    case TreeStepKind::Replaced:
        return AfxTr("StepTexts", "Ersetzt");
    case TreeStepKind::Borrowed:
        return AfxTr("StepTexts", "Ausgleich");
    case TreeStepKind::Merged:
        return AfxTr("StepTexts", "Verschmelzung");
    case TreeStepKind::RootDropped:
        return AfxTr("StepTexts", "Wurzel entfällt");
    }
    return "?";
}

// "Einfügen 47" or "Löschen 20".
template <class Key>
std::string OperationHeader(TreeOperation operation, const Key& key)
{
    return (operation == TreeOperation::Insert ? AfxTr("StepTexts", "Einfügen %1") : AfxTr("StepTexts", "Löschen %1"))
        .arg(std::to_string(key));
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

// A small count in words, as in "mehr als zwei Schlüssel", "kann einen
// abgeben" or "hätte sie fünf Schlüssel"; other counts in digits.
inline std::string CountWord(int count)
{
    switch (count) {
    case 1:
        return AfxTr("StepTexts", "einen");
    case 2:
        return AfxTr("StepTexts", "zwei");
    case 3:
        return AfxTr("StepTexts", "drei");
    case 4:
        return AfxTr("StepTexts", "vier");
    case 5:
        return AfxTr("StepTexts", "fünf");
    case 6:
        return AfxTr("StepTexts", "sechs");
    case 7:
        return AfxTr("StepTexts", "sieben");
    case 8:
        return AfxTr("StepTexts", "acht");
    case 9:
        return AfxTr("StepTexts", "neun");
    }
    return std::to_string(count);
}

// How the page of a repair falls short: "hat zu wenig Schlüssel" for n = 2,
// for other n with the bound, "hat nur noch 0 Schlüssel, weniger als n = 1".
template <class Key>
std::string TooFew(const TreeStep<Key>& step)
{
    if (step.halfPage == 2)
        return AfxTr("StepTexts", "hat zu wenig Schlüssel");
    return AfxTr("StepTexts", "hat nur noch %1 Schlüssel, weniger als n = %2").arg(step.keys.count).arg(step.halfPage);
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
    const bool right = step.side == TreeSide::Right;
    switch (step.kind) {
    case TreeStepKind::Present:
        return AfxTr("StepTexts", "Der Schlüssel %1 steht schon in der Seite %2; nichts ändert sich.")
            .arg(key)
            .arg(BracketedKeys(step.keys));
    case TreeStepKind::Inserted:
        if (step.keys.count == 0)
            return AfxTr("StepTexts", "Der Baum ist leer: %1 wird der erste Schlüssel der Wurzel.").arg(key);
        return AfxTr("StepTexts", "Das Blatt %1 hat noch Platz: %2 wird eingefügt, es entsteht %3.")
            .arg(BracketedKeys(step.keys))
            .arg(key)
            .arg(BracketedKeys(With(step.keys, static_cast<std::size_t>(step.slot - 1), step.key)));
    case TreeStepKind::Split: {
        const std::vector<Key> all = KeyListOf(step.keys);
        const auto half = static_cast<std::size_t>(step.halfPage);
        std::vector<Key> before = all;
        before.erase(before.begin() + step.slot);
        // The root has no parent yet: the step after says what becomes of
        // the middle key.
        return (step.page.level == 0 ? AfxTr("StepTexts", "Die Seite %1 ist voll: mit %2 hätte sie %3 Schlüssel. Sie wird "
                                                          "in %4 und %5 geteilt, der mittlere Schlüssel %6 steigt auf.")
                                     : AfxTr("StepTexts", "Die Seite %1 ist voll: mit %2 hätte sie %3 Schlüssel. Sie wird "
                                                          "in %4 und %5 geteilt, der mittlere Schlüssel %6 steigt in die "
                                                          "Elternseite auf."))
            .arg(BracketedKeys(before))
            .arg(other)
            .arg(CountWord(static_cast<int>(all.size())))
            .arg(BracketedKeys(all.data(), half))
            .arg(BracketedKeys(all.data() + half + 1, half))
            .arg(key);
    }
    case TreeStepKind::NewRoot:
        return AfxTr("StepTexts", "Die geteilte Seite war die Wurzel und hat keine Elternseite: %1 wird die neue Wurzel, der "
                                  "Baum wächst an der Wurzel um eine Ebene.")
            .arg(key);
    case TreeStepKind::NotFound:
        return AfxTr("StepTexts", "Der Schlüssel %1 ist nicht vorhanden; nichts ändert sich.").arg(key);
    case TreeStepKind::Removed:
        return AfxTr("StepTexts", "%1 wird aus dem Blatt %2 entfernt, es bleibt %3.")
            .arg(key)
            .arg(BracketedKeys(step.keys))
            .arg(BracketedKeys(Without(step.keys, static_cast<std::size_t>(step.slot - 1))));
    case TreeStepKind::Replaced:
        return AfxTr("StepTexts", "%1 steht in einer inneren Seite und wird durch seinen Vorgänger %2 ersetzt, den größten "
                                  "Schlüssel seines linken Teilbaums; %2 verlässt dafür das Blatt %3.")
            .arg(key)
            .arg(other)
            .arg(BracketedKeys(step.secondKeys));
    case TreeStepKind::Borrowed: {
        // %1 the page, %2 how it falls short, %3 the neighbour, %4 the
        // half-page size and %5 the keys it lends, in words, %6 the key
        // coming down; then the keys that follow it (when any), the key
        // rising and the two pages it leaves.
        const std::vector<Key> following = Following(step);
        AfxText text =
            following.empty()
                ? (right ? AfxTr("StepTexts", "%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 "
                                              "abgeben: %6 kommt aus der Elternseite herunter, %7 steigt vom rechten "
                                              "Nachbarn in die Elternseite auf. Es entstehen %8 und %9.")
                         : AfxTr("StepTexts", "%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 "
                                              "abgeben: %6 kommt aus der Elternseite herunter, %7 steigt vom linken "
                                              "Nachbarn in die Elternseite auf. Es entstehen %8 und %9."))
            : following.size() == 1
                ? (right ? AfxTr("StepTexts", "%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 "
                                              "abgeben: %6 kommt aus der Elternseite herunter, %7 rückt vom rechten "
                                              "Nachbarn nach, %8 steigt vom rechten Nachbarn in die Elternseite auf. Es "
                                              "entstehen %9 und %10.")
                         : AfxTr("StepTexts", "%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 "
                                              "abgeben: %6 kommt aus der Elternseite herunter, %7 rückt vom linken "
                                              "Nachbarn nach, %8 steigt vom linken Nachbarn in die Elternseite auf. Es "
                                              "entstehen %9 und %10."))
                : (right ? AfxTr("StepTexts", "%1 %2, aber der rechte Nachbar %3 hat mehr als %4 Schlüssel und kann %5 "
                                              "abgeben: %6 kommt aus der Elternseite herunter, %7 rücken vom rechten "
                                              "Nachbarn nach, %8 steigt vom rechten Nachbarn in die Elternseite auf. Es "
                                              "entstehen %9 und %10.")
                         : AfxTr("StepTexts", "%1 %2, aber der linke Nachbar %3 hat mehr als %4 Schlüssel und kann %5 "
                                              "abgeben: %6 kommt aus der Elternseite herunter, %7 rücken vom linken "
                                              "Nachbarn nach, %8 steigt vom linken Nachbarn in die Elternseite auf. Es "
                                              "entstehen %9 und %10."));
        text.arg(BracketedKeys(step.keys))
            .arg(TooFew(step))
            .arg(BracketedKeys(step.secondKeys))
            .arg(CountWord(step.halfPage))
            .arg(CountWord(KeysToLend(step.secondKeys.count, step.halfPage)))
            .arg(key);
        if (!following.empty())
            text.arg(KeysInWords(following));
        const auto [left, rightPage] = AfterBorrow(step);
        return text.arg(other).arg(BracketedKeys(left)).arg(BracketedKeys(rightPage));
    }
    case TreeStepKind::Merged:
        return (right ? AfxTr("StepTexts", "%1 %2, und der rechte Nachbar %3 hat keinen übrig: beide werden mit %4 aus der "
                                           "Elternseite zu %5 verschmolzen.")
                      : AfxTr("StepTexts", "%1 %2, und der linke Nachbar %3 hat keinen übrig: beide werden mit %4 aus der "
                                           "Elternseite zu %5 verschmolzen."))
            .arg(BracketedKeys(step.keys))
            .arg(TooFew(step))
            .arg(BracketedKeys(step.secondKeys))
            .arg(key)
            .arg(BracketedKeys(Merged(step)));
    case TreeStepKind::RootDropped:
        return AfxTr("StepTexts", "Die Wurzel hat keinen Schlüssel mehr: ihr einziges Kind %1 wird die neue Wurzel, der "
                                  "Baum verliert eine Ebene.")
            .arg(BracketedKeys(step.secondKeys));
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
    const std::string line = "  " + StepName(step.kind) + ": ";
    const std::string key = std::to_string(step.key);
    const std::string other = std::to_string(step.other);
    const bool right = step.side == TreeSide::Right;
    switch (step.kind) {
    case TreeStepKind::Present:
        return line + AfxTr("StepTexts", "%1 steht schon in %2").arg(key).arg(BracketedKeys(step.keys));
    case TreeStepKind::Inserted:
        return line + key + " → " + BracketedKeys(With(step.keys, static_cast<std::size_t>(step.slot - 1), step.key));
    case TreeStepKind::Split: {
        const std::vector<Key> all = KeyListOf(step.keys);
        const auto half = static_cast<std::size_t>(step.halfPage);
        std::vector<Key> before = all;
        before.erase(before.begin() + step.slot);
        return line + AfxTr("StepTexts", "%1 + %2 → %3 %4, %5 steigt auf")
                          .arg(BracketedKeys(before))
                          .arg(other)
                          .arg(BracketedKeys(all.data(), half))
                          .arg(BracketedKeys(all.data() + half + 1, half))
                          .arg(key);
    }
    case TreeStepKind::NewRoot:
        return line + AfxTr("StepTexts", "[%1], eine Ebene mehr").arg(key);
    case TreeStepKind::NotFound:
        return line + key;
    case TreeStepKind::Removed:
        return line + AfxTr("StepTexts", "%1 aus %2 → %3")
                          .arg(key)
                          .arg(BracketedKeys(step.keys))
                          .arg(BracketedKeys(Without(step.keys, static_cast<std::size_t>(step.slot - 1))));
    case TreeStepKind::Replaced:
        return line + AfxTr("StepTexts", "%1 durch den Vorgänger %2 aus %3 → %4")
                          .arg(key)
                          .arg(other)
                          .arg(BracketedKeys(step.secondKeys))
                          .arg(BracketedKeys(Without(step.secondKeys, static_cast<std::size_t>(step.secondKeys.count - 1))));
    case TreeStepKind::Borrowed: {
        // The page, the neighbour, the key coming down, the keys that follow
        // it (when any), the key rising.
        const std::vector<Key> following = Following(step);
        AfxText text =
            following.empty()
                ? (right ? AfxTr("StepTexts", "%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 steigt auf")
                         : AfxTr("StepTexts", "%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 steigt auf"))
            : following.size() == 1
                ? (right ? AfxTr("StepTexts", "%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 rückt nach, %5 steigt auf")
                         : AfxTr("StepTexts", "%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 rückt nach, %5 steigt auf"))
                : (right ? AfxTr("StepTexts", "%1 mit dem rechten Nachbarn %2: %3 kommt herunter, %4 rücken nach, %5 steigt auf")
                         : AfxTr("StepTexts", "%1 mit dem linken Nachbarn %2: %3 kommt herunter, %4 rücken nach, %5 steigt auf"));
        text.arg(BracketedKeys(step.keys)).arg(BracketedKeys(step.secondKeys)).arg(key);
        if (!following.empty())
            text.arg(KeysInWords(following));
        return line + text.arg(other);
    }
    case TreeStepKind::Merged:
        return line + (right ? AfxTr("StepTexts", "%1 mit dem rechten Nachbarn %2, %3 kommt herunter → %4")
                             : AfxTr("StepTexts", "%1 mit dem linken Nachbarn %2, %3 kommt herunter → %4"))
                          .arg(BracketedKeys(step.keys))
                          .arg(BracketedKeys(step.secondKeys))
                          .arg(key)
                          .arg(BracketedKeys(Merged(step)));
    case TreeStepKind::RootDropped:
        return line + AfxTr("StepTexts", "%1 wird die Wurzel, eine Ebene weniger").arg(BracketedKeys(step.secondKeys));
    }
    return line;
}
