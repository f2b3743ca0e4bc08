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
// The texts are sentences in the context "StepReasons", translated through
// AfxTr (framework/core/Translation.h). Standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Translation.h"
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
        return AfxTr("StepReasons", "%1 steht schon im Baum, und jeder Schlüssel steht nur einmal darin.").arg(key);
    case TreeStepKind::NotFound:
        return AfxTr("StepReasons", "%1 steht nicht im Baum: es gibt nichts zu löschen.").arg(key);
    case TreeStepKind::Inserted:
        if (step.keys.count == 0)
            return AfxTr("StepReasons", "Der Baum ist leer: %1 kommt in die Wurzel.").arg(key);
        return AfxTr("StepReasons", "Das Blatt %1 hat erst %2 Schlüssel, höchstens %3 passen hinein: es hat Platz für %4.")
            .arg(BracketedKeys(step.keys))
            .arg(step.keys.count)
            .arg(most)
            .arg(key);
    case TreeStepKind::Split: {
        std::vector<Key> before = KeyListOf(step.keys);
        if (step.slot >= 0 && static_cast<std::size_t>(step.slot) < before.size())
            before.erase(before.begin() + step.slot);
        return AfxTr("StepReasons", "Die Seite %1 hat schon %2 Schlüssel, und %3 kommt dazu: %4 sind einer zu viel.")
            .arg(BracketedKeys(before))
            .arg(most)
            .arg(other)
            .arg(2 * step.halfPage + 1);
    }
    case TreeStepKind::NewRoot:
        return AfxTr("StepReasons", "Die Seite, die sich geteilt hat, war die Wurzel: über ihr ist keine Seite, die %1 "
                                    "aufnehmen könnte, also entsteht eine neue.")
            .arg(key);
    case TreeStepKind::Removed:
        return AfxTr("StepReasons", "%1 steht in einem Blatt, im Blatt %2, und wird dort einfach entfernt.")
            .arg(key)
            .arg(BracketedKeys(step.keys));
    case TreeStepKind::Replaced:
        return AfxTr("StepReasons", "%1 steht in einer inneren Seite, wo jeder Schlüssel zwei Teilbäume trennt: sein "
                                    "Vorgänger %2 aus dem Blatt %3 nimmt seinen Platz ein.")
            .arg(key)
            .arg(other)
            .arg(BracketedKeys(step.secondKeys));
    case TreeStepKind::Borrowed:
        if (const int lent = KeysToLend(step.secondKeys.count, step.halfPage); lent > 1)
            return AfxTr("StepReasons", "%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat mehr als %3: "
                                        "er kann %5 abgeben.")
                .arg(BracketedKeys(step.keys))
                .arg(step.keys.count)
                .arg(least)
                .arg(BracketedKeys(step.secondKeys))
                .arg(steptexts_detail::CountWord(lent));
        return AfxTr("StepReasons", "%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat mehr als %3: er "
                                    "kann einen abgeben.")
            .arg(BracketedKeys(step.keys))
            .arg(step.keys.count)
            .arg(least)
            .arg(BracketedKeys(step.secondKeys));
    case TreeStepKind::Merged:
        return AfxTr("StepReasons", "%1 hat nur noch %2 Schlüssel, weniger als %3, und der Nachbar %4 hat genau %3, keinen "
                                    "übrig: zusammen mit %5 aus der Elternseite passen beide in eine Seite.")
            .arg(BracketedKeys(step.keys))
            .arg(step.keys.count)
            .arg(least)
            .arg(BracketedKeys(step.secondKeys))
            .arg(key);
    case TreeStepKind::RootDropped:
        return AfxTr("StepReasons", "Die Wurzel hat ihren letzten Schlüssel in die Verschmelzung gegeben: eine Wurzel ohne "
                                    "Schlüssel hat nur noch ein Kind, und das tritt an ihre Stelle.");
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
        return AfxTr("StepReasons", "Keine Seite hält mehr als %1 Schlüssel: das Einfügen ist fertig.").arg(most);
    return AfxTr("StepReasons", "Jede Seite außer der Wurzel hält wieder mindestens %1 Schlüssel, und die Wurzel ist nicht "
                                "leer: das Löschen ist fertig.")
        .arg(least);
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
        return AfxTr("StepReasons", "Klicke das Blatt an, in das %1 kommt.").arg(std::to_string(step.key));
    case TreeStepKind::Split:
        return AfxTr("StepReasons", "Klicke die Seite an, die sich teilt.");
    case TreeStepKind::Removed:
        return AfxTr("StepReasons", "Klicke das Blatt an, aus dem %1 entfernt wird.").arg(std::to_string(step.key));
    case TreeStepKind::Replaced:
        return AfxTr("StepReasons", "Klicke den Schlüssel an, der an die Stelle von %1 tritt.").arg(std::to_string(step.key));
    case TreeStepKind::Borrowed:
        if (const int lent = KeysToLend(step.secondKeys.count, step.halfPage); lent > 1)
            return AfxTr("StepReasons", "Klicke den Nachbarn an, der %1 Schlüssel abgibt.")
                .arg(steptexts_detail::CountWord(lent));
        return AfxTr("StepReasons", "Klicke den Nachbarn an, der einen Schlüssel abgibt.");
    case TreeStepKind::Merged:
        return AfxTr("StepReasons", "Klicke den Nachbarn an, mit dem verschmolzen wird.");
    default:
        return {};
    }
}
