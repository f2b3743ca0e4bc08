// An observer for tests that records a tree's steps and checks each one
// against the tree at the moment it is reported: the pages it names stand
// at the places it gives, with the keys it gives, and the operation's steps
// carried out on a sketch of the tree before it give the tree after it. For
// trees of every half-page size N.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/BracketTree.h"
#include "tree/Mirvak.h"
#include "tree/TreeObserver.h"
#include "tree/StepTexts.h"
#include "tree/TreeSketch.h"

namespace stepcheck {

template <int N>
using TreeOf = Mirvak<std::uint16_t, N>;
using KeyStep = TreeStep<std::uint16_t>;

template <int N>
const typename TreeOf<N>::Page* At(const TreeOf<N>& tree, const PagePlace& place)
{
    const typename TreeOf<N>::Page* page = tree.root;
    for (int i = 0; i < place.level && page != nullptr; ++i) {
        const int slot = place.path[static_cast<std::size_t>(i)];
        if (slot < 0 || slot > page->count)
            return nullptr;
        page = page->children[slot];
    }
    return page;
}

template <class Page>
std::vector<std::uint16_t> KeysOf(const Page* page)
{
    return std::vector<std::uint16_t>(page->keys + 1, page->keys + 1 + page->count);
}

inline std::vector<std::uint16_t> KeysOf(const PageKeys<std::uint16_t>& keys)
{
    return std::vector<std::uint16_t>(keys.keys.begin(), keys.keys.begin() + keys.count);
}

// Records steps like StepRecorder and checks every step against the live
// tree; `errors` collects what did not match.
template <int N>
class LiveCheck {
public:
    using Page = typename TreeOf<N>::Page;

    explicit LiveCheck(const TreeOf<N>& tree) : m_tree(tree) {}

    std::vector<KeyStep> steps;
    std::vector<std::string> errors;

    void Begin(TreeOperation, std::uint16_t)
    {
        steps.reserve(steps.size() + kMostStepsPerOperation);
        errors.reserve(errors.size() + kMostStepsPerOperation);
    }

    void Step(const KeyStep& step)
    {
        steps.push_back(step);
        if (step.halfPage != N)
            errors.push_back(std::string(StepName(step.kind)) + ": the step names n = " +
                             std::to_string(step.halfPage));
        const Page* page = At(m_tree, step.page);
        if (page == nullptr || page != step.page.id) {
            errors.push_back(std::string(StepName(step.kind)) + ": the page is not at its place");
            return;
        }
        if (step.kind != TreeStepKind::Split && KeysOf(page) != KeysOf(step.keys))
            errors.push_back(std::string(StepName(step.kind)) + ": the page's keys differ");
        const bool placed = step.kind == TreeStepKind::Borrowed || step.kind == TreeStepKind::Merged ||
                            step.kind == TreeStepKind::Replaced || step.kind == TreeStepKind::RootDropped;
        if (placed) {
            const Page* second = At(m_tree, step.second);
            if (step.kind == TreeStepKind::RootDropped)
                second = m_tree.root->children[0];
            if (second == nullptr || second != step.second.id || KeysOf(second) != KeysOf(step.secondKeys))
                errors.push_back(std::string(StepName(step.kind)) + ": the second page is not at its place");
        }
        if ((step.kind == TreeStepKind::Borrowed || step.kind == TreeStepKind::Merged) &&
            At(m_tree, PagePlace{nullptr, static_cast<std::int16_t>(step.page.level - 1), step.page.path}) !=
                step.parent)
            errors.push_back(std::string(StepName(step.kind)) + ": the parent is not above the page");
        if (step.kind == TreeStepKind::NewRoot && step.page.id != m_tree.root)
            errors.push_back("Neue Wurzel: not the root page");
    }

private:
    const TreeOf<N>& m_tree;
};

struct Observed {
    bool found = false;                // Remove's result
    std::vector<std::string> lines;    // the command line's step lines
    std::vector<KeyStep> steps;
    std::vector<std::string> errors;   // empty when every step matched the tree and the sketch
};

// Carries out one operation on `tree` under a LiveCheck and replays its
// steps on a sketch of the tree before it.
template <int N>
Observed Run(TreeOf<N>& tree, TreeOperation operation, std::uint16_t key)
{
    TreeSketch<std::uint16_t> sketch = SketchOf(tree);
    LiveCheck<N> check(tree);
    Observed out;
    if (operation == TreeOperation::Insert)
        tree.Insert(key, check);
    else
        out.found = tree.Remove(key, check);
    out.steps = check.steps;
    out.errors = check.errors;
    for (const KeyStep& step : out.steps) {
        out.lines.push_back(StepLine(step));
        if (!ApplyStep(sketch, step))
            out.errors.push_back(std::string(StepName(step.kind)) + ": does not fit the sketch");
    }
    if (SketchText(sketch) != treetext::Print(tree))
        out.errors.push_back("the steps give " + SketchText(sketch) + ", the tree is " + treetext::Print(tree));
    return out;
}

}  // namespace stepcheck
