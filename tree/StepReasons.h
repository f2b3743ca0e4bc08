// Why a step comes, and what a learner is asked to point at in it: the texts
// of practice, made from the step alone (see TreeObserver.h for what a step
// carries), as the step's own texts are in StepTexts.h.
//
// - StepReason: why this step comes now, for example
//       Die Seite [35 40 45 50] hat schon 4 Schlüssel, und 47 kommt dazu: 5 sind einer zu viel.
// - FinishedReason: why nothing more comes after the last step.
// - StepPickOf: the page or key of the step a learner is asked to click, if
//   any (the page that splits, the key that rises, the neighbour that lends
//   or merges), with PickPrompt, the request in words.
//
// Standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tree/KeyList.h"
#include "tree/StepTexts.h"
#include "tree/TreeObserver.h"

// Why `step` comes now, in one sentence, by the bounds of the step's
// half-page size n: pages of n to 2n keys.
template <class Key>
std::string StepReason(const TreeStep<Key>& step)
{
    const std::string key = std::to_string(step.key);
    const std::string other = std::to_string(step.other);
    const std::string most = std::to_string(2 * step.halfPage);
    const std::string least = std::to_string(step.halfPage);
    switch (step.kind) {
    case TreeStepKind::Present:
        return key + " steht schon im Baum, und jeder Schlüssel steht nur einmal darin.";
    case TreeStepKind::NotFound:
        return key + " steht nicht im Baum: es gibt nichts zu löschen.";
    case TreeStepKind::Inserted:
        if (step.keys.count == 0)
            return "Der Baum ist leer: " + key + " kommt in die Wurzel.";
        return "Das Blatt " + BracketedKeys(step.keys) + " hat erst " + std::to_string(step.keys.count) +
               " Schlüssel, höchstens " + most + " passen hinein: es hat Platz für " + key + ".";
    case TreeStepKind::Split: {
        std::vector<Key> before = KeyListOf(step.keys);
        if (step.slot >= 0 && static_cast<std::size_t>(step.slot) < before.size())
            before.erase(before.begin() + step.slot);
        return "Die Seite " + BracketedKeys(before) + " hat schon " + most + " Schlüssel, und " + other +
               " kommt dazu: " + std::to_string(2 * step.halfPage + 1) + " sind einer zu viel.";
    }
    case TreeStepKind::NewRoot:
        return "Die Seite, die sich geteilt hat, war die Wurzel: über ihr ist keine Seite, die " + key +
               " aufnehmen könnte, also entsteht eine neue.";
    case TreeStepKind::Removed:
        return key + " steht in einem Blatt, im Blatt " + BracketedKeys(step.keys) + ", und wird dort einfach entfernt.";
    case TreeStepKind::Replaced:
        return key + " steht in einer inneren Seite, wo jeder Schlüssel zwei Teilbäume trennt: sein Vorgänger " +
               other + " aus dem Blatt " + BracketedKeys(step.secondKeys) + " nimmt seinen Platz ein.";
    case TreeStepKind::Borrowed:
        return BracketedKeys(step.keys) + " hat nur noch " + std::to_string(step.keys.count) +
               " Schlüssel, weniger als " + least + ", und der Nachbar " + BracketedKeys(step.secondKeys) +
               " hat mehr als " + least + ": er kann " +
               steptexts_detail::CountWord(KeysToLend(step.secondKeys.count, step.halfPage)) + " abgeben.";
    case TreeStepKind::Merged:
        return BracketedKeys(step.keys) + " hat nur noch " + std::to_string(step.keys.count) +
               " Schlüssel, weniger als " + least + ", und der Nachbar " + BracketedKeys(step.secondKeys) +
               " hat genau " + least + ", keinen übrig: zusammen mit " + key +
               " aus der Elternseite passen beide in eine Seite.";
    case TreeStepKind::RootDropped:
        return "Die Wurzel hat ihren letzten Schlüssel in die Verschmelzung gegeben: eine Wurzel ohne Schlüssel "
               "hat nur noch ein Kind, und das tritt an ihre Stelle.";
    }
    return {};
}

// Why nothing more comes after the last step of an insertion or deletion in
// a tree of half-page size `halfPage`.
inline std::string FinishedReason(TreeOperation operation, int halfPage = 2)
{
    const std::string most = std::to_string(2 * halfPage);
    const std::string least = std::to_string(halfPage);
    if (operation == TreeOperation::Insert)
        return "Keine Seite hält mehr als " + most + " Schlüssel: das Einfügen ist fertig.";
    return "Jede Seite außer der Wurzel hält wieder mindestens " + least +
           " Schlüssel, und die Wurzel ist nicht leer: das Löschen ist fertig.";
}

// What a learner is asked to click in a step, in the tree as it stands just
// before it: a page (by its child slots from the root), or a key on a page.
struct StepPick {
    enum class What : std::uint8_t { Nothing, Page, Key };

    What what = What::Nothing;
    std::vector<std::int8_t> path;  // the page, or the page of the key
    std::uint16_t key = 0;          // What::Key: the key

    bool operator==(const StepPick&) const = default;
};

namespace stepreasons_detail {

inline std::vector<std::int8_t> PathOf(const PagePlace& place)
{
    const int level = place.level < 0 ? 0 : place.level > kTreeMostLevels ? kTreeMostLevels : place.level;
    return std::vector<std::int8_t>(place.path.begin(), place.path.begin() + level);
}

}  // namespace stepreasons_detail

// The page or key of `step` that matters: the leaf that takes the key or
// loses it, the page that splits, the key that rises to replace one, the
// neighbour that lends or merges; nothing for the other steps, and nothing
// for the first key of an empty tree, whose root is not drawn yet.
template <class Key>
StepPick StepPickOf(const TreeStep<Key>& step)
{
    using stepreasons_detail::PathOf;
    switch (step.kind) {
    case TreeStepKind::Inserted:
        if (step.keys.count == 0)
            return {};
        return {StepPick::What::Page, PathOf(step.page), 0};
    case TreeStepKind::Split:
    case TreeStepKind::Removed:
        return {StepPick::What::Page, PathOf(step.page), 0};
    case TreeStepKind::Replaced:
        return {StepPick::What::Key, PathOf(step.second), static_cast<std::uint16_t>(step.other)};
    case TreeStepKind::Borrowed:
    case TreeStepKind::Merged:
        return {StepPick::What::Page, PathOf(step.second), 0};
    default:
        return {};
    }
}

// The request to click what StepPickOf names, for example
// "Klicke die Seite an, die sich teilt."; empty when it names nothing.
template <class Key>
std::string PickPrompt(const TreeStep<Key>& step)
{
    if (StepPickOf(step).what == StepPick::What::Nothing)
        return {};
    switch (step.kind) {
    case TreeStepKind::Inserted:
        return "Klicke das Blatt an, in das " + std::to_string(step.key) + " kommt.";
    case TreeStepKind::Split:
        return "Klicke die Seite an, die sich teilt.";
    case TreeStepKind::Removed:
        return "Klicke das Blatt an, aus dem " + std::to_string(step.key) + " entfernt wird.";
    case TreeStepKind::Replaced:
        return "Klicke den Schlüssel an, der an die Stelle von " + std::to_string(step.key) + " tritt.";
    case TreeStepKind::Borrowed:
        if (const int lent = KeysToLend(step.secondKeys.count, step.halfPage); lent > 1)
            return "Klicke den Nachbarn an, der " + steptexts_detail::CountWord(lent) + " Schlüssel abgibt.";
        return "Klicke den Nachbarn an, der einen Schlüssel abgibt.";
    case TreeStepKind::Merged:
        return "Klicke den Nachbarn an, mit dem verschmolzen wird.";
    default:
        return {};
    }
}
