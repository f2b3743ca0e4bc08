/*
 * Turns one recorded step into marks on a sketch and into a short text. The three public functions
 * each choose by the step's kind and read its places, `page` and `second`, as paths into the
 * sketch they are given. That sketch has to be of the right moment, before or after the step,
 * because a split, a merge or a change of root alters which page a path leads to. Nothing here
 * checks that the two belong together.
 */
#include "app/TreePicture.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "framework/core/Translation.h"
#include "tree/KeyList.h"

namespace {

using Key = std::uint16_t;
using Sketch = TreeSketch<Key>;
using Step = TreeStep<Key>;
using Path = std::vector<std::int8_t>;

// Only the first `level` slots count: level 2 with slots 1, 3 gives {1, 3}, and level 0 gives the
// empty path, which is the root. A level out of range is brought to the nearest bound.
Path PathOf(const PagePlace& place)
{
    const auto level = static_cast<std::size_t>(std::clamp<int>(place.level, 0, kTreeMostLevels));
    return Path(place.path.begin(), place.path.begin() + static_cast<std::ptrdiff_t>(level));
}

// The root has no parent and gives itself, so callers that must tell the two apart test for an
// empty path first.
Path Up(Path path)
{
    if (!path.empty())
        path.pop_back();
    return path;
}

// The path of the page `delta` slots beside the one at `path`.
Path Beside(Path path, int delta)
{
    // {1, 3} with delta 1 becomes {1, 4}. Whether the tree has such a page is not checked.
    if (!path.empty())
        path.back() = static_cast<std::int8_t>(path.back() + delta);
    return path;
}

// Collects the marks of one picture.
class Marking {
public:
    explicit Marking(TreePicture& picture) : m_picture(picture) {}

    void Mark(const Path& path, PageRole role, std::initializer_list<KeyMark> keys = {})
    {
        m_picture.marks.push_back(PageMark{path, std::vector<KeyMark>(keys), role});
    }

private:
    TreePicture& m_picture;
};

// A path that leads to no page reads as "[]", the same as a page without keys.
std::string PageText(const Sketch& root, const Path& path)
{
    const Sketch* page = PageAt(root, std::span<const std::int8_t>(path));
    return page != nullptr ? BracketedKeys(page->keys) : std::string("[]");
}

}  // namespace

TreePicture PictureBefore(TreeSketch<std::uint16_t> before, const TreeStep<std::uint16_t>& step)
{
    TreePicture picture;
    picture.sketch = std::move(before);
    picture.halfPage = step.halfPage;
    Marking marking(picture);
    const Path path = PathOf(step.page);
    switch (step.kind) {
    case TreeStepKind::Present:
        marking.Mark(path, PageRole::Concerned, {{step.key, KeyRole::Found}});
        break;
    // The key is not on the page at this moment, so the page alone is marked.
    case TreeStepKind::Inserted:
    case TreeStepKind::NotFound:
        marking.Mark(path, PageRole::Concerned);
        break;
    case TreeStepKind::Split: {
        // An over-full leaf is shown with the key that makes it so; a page
        // above has taken its extra key from the split below it already.
        Sketch* page = PageAt(picture.sketch, std::span<const std::int8_t>(path));
        // `count` includes the extra key. If it is 5 and the leaf in the sketch holds [10 12 14
        // 18], 4 == 5 - 1 holds and `other`, say 16 at slot 3, goes in: [10 12 14 16 18]. A leaf
        // that already has all 5 is left alone, so the key is not put in twice.
        if (page != nullptr && page->children.empty() && page->keys.size() == static_cast<std::size_t>(step.keys.count) - 1) {
            // The slot is kept within 0 and the page's size, where an insertion is valid.
            const auto at = std::min(static_cast<std::size_t>(std::max<int>(step.slot, 0)), page->keys.size());
            page->keys.insert(page->keys.begin() + static_cast<std::ptrdiff_t>(at), step.other);
        }
        marking.Mark(path, PageRole::Overfull, {{step.key, KeyRole::Rising}});
        // For the root, Up would give the root again and mark it a second time as its own parent.
        if (!path.empty())
            marking.Mark(Up(path), PageRole::Parent);
        break;
    }
    case TreeStepKind::NewRoot:
        // The root has split already: its key has risen into a root of its
        // own over the two halves.
        marking.Mark({}, PageRole::Result, {{step.key, KeyRole::Rising}});
        marking.Mark({0}, PageRole::Result);
        marking.Mark({1}, PageRole::Result);
        break;
    case TreeStepKind::Removed:
        marking.Mark(path, PageRole::Concerned, {{step.key, KeyRole::Removed}});
        break;
    // Two pages take part: `key` leaves the first, and `other` comes up from the second to take
    // its place.
    case TreeStepKind::Replaced:
        marking.Mark(path, PageRole::Concerned, {{step.key, KeyRole::Removed}});
        marking.Mark(PathOf(step.second), PageRole::Concerned, {{step.other, KeyRole::Rising}});
        break;
    case TreeStepKind::Borrowed:
        // The keys move round through the parent, not straight across. With page [14], parent [12
        // 15] and neighbour [16 17 18], `key` 15 comes down and `other` 16 goes up, which leaves
        // [14 15], [12 16] and [17 18].
        marking.Mark(Up(path), PageRole::Parent, {{step.key, KeyRole::Descending}});
        marking.Mark(path, PageRole::Underfull);
        marking.Mark(PathOf(step.second), PageRole::Neighbour, {{step.other, KeyRole::Rising}});
        break;
    case TreeStepKind::Merged:
        // Here the neighbour gives no single key: with page [14], parent key 15 and neighbour [16
        // 17], the result is the one page [14 15 16 17].
        marking.Mark(Up(path), PageRole::Parent, {{step.key, KeyRole::Descending}});
        marking.Mark(path, PageRole::Underfull);
        marking.Mark(PathOf(step.second), PageRole::Neighbour);
        break;
    case TreeStepKind::RootDropped:
        // The root without a key is drawn as its only child, which is about
        // to take its place.
        marking.Mark({}, PageRole::Underfull);
        marking.Mark({0}, PageRole::Concerned);
        break;
    }
    return picture;
}

TreePicture PictureAfter(TreeSketch<std::uint16_t> after, const TreeStep<std::uint16_t>& step)
{
    TreePicture picture;
    picture.sketch = std::move(after);
    picture.halfPage = step.halfPage;
    Marking marking(picture);
    const Path path = PathOf(step.page);
    switch (step.kind) {
    case TreeStepKind::Present:
        marking.Mark(path, PageRole::Concerned, {{step.key, KeyRole::Found}});
        break;
    case TreeStepKind::NotFound:
        marking.Mark(path, PageRole::Concerned);
        break;
    case TreeStepKind::Inserted:
        marking.Mark(path, PageRole::Result, {{step.key, KeyRole::Inserted}});
        break;
    case TreeStepKind::Split:
        // A root that splits ends up one level lower, so its halves are at {0} and {1} under a new
        // root. Elsewhere the page keeps its slot and the new half stands right of it: {2} becomes
        // {2} and {3}.
        if (path.empty()) {
            marking.Mark({}, PageRole::Result, {{step.key, KeyRole::Rising}});
            marking.Mark({0}, PageRole::Result);
            marking.Mark({1}, PageRole::Result);
        } else {
            marking.Mark(Up(path), PageRole::Result, {{step.key, KeyRole::Rising}});
            marking.Mark(path, PageRole::Result);
            marking.Mark(Beside(path, 1), PageRole::Result);
        }
        break;
    case TreeStepKind::NewRoot:
        marking.Mark({}, PageRole::Result, {{step.key, KeyRole::Rising}});
        marking.Mark({0}, PageRole::Result);
        marking.Mark({1}, PageRole::Result);
        break;
    case TreeStepKind::Removed:
        // The key is gone from this sketch, so there is none to mark.
        marking.Mark(path, PageRole::Result);
        break;
    case TreeStepKind::Replaced:
        marking.Mark(path, PageRole::Result, {{step.other, KeyRole::Rising}});
        marking.Mark(PathOf(step.second), PageRole::Result);
        break;
    case TreeStepKind::Borrowed:
        // Each key is marked where it has arrived: `other` in the parent, `key` on the page that
        // was short.
        marking.Mark(Up(path), PageRole::Result, {{step.other, KeyRole::Rising}});
        marking.Mark(path, PageRole::Result, {{step.key, KeyRole::Descending}});
        marking.Mark(PathOf(step.second), PageRole::Result);
        break;
    case TreeStepKind::Merged: {
        // A merge with the right neighbour keeps the page, one with the left
        // keeps the neighbour.
        const Path kept = step.side == TreeSide::Right ? path : PathOf(step.second);
        // The parent has given up its key, which is now marked on the page that was kept.
        marking.Mark(Up(path), PageRole::Result);
        marking.Mark(kept, PageRole::Result, {{step.key, KeyRole::Descending}});
        break;
    }
    case TreeStepKind::RootDropped:
        // The former child is the root now, so the empty path leads to it.
        marking.Mark({}, PageRole::Result);
        break;
    }
    return picture;
}

std::string StepOutcome(const TreeSketch<std::uint16_t>& after, const TreeStep<std::uint16_t>& step)
{
    const Path path = PathOf(step.page);
    switch (step.kind) {
    case TreeStepKind::Present:
    case TreeStepKind::NotFound:
        return {};
    case TreeStepKind::Inserted:
    case TreeStepKind::Removed:
        return "→ " + PageText(after, path);
    case TreeStepKind::Split:
        if (path.empty())
            return AfxTr("StepOutcome", "→ %1 %2, Elternseite %3")
                .arg(PageText(after, {0}))
                .arg(PageText(after, {1}))
                .arg(PageText(after, {}));
        return AfxTr("StepOutcome", "→ %1 %2, Elternseite %3")
            .arg(PageText(after, path))
            .arg(PageText(after, Beside(path, 1)))
            .arg(PageText(after, Up(path)));
    case TreeStepKind::NewRoot:
    case TreeStepKind::RootDropped:
        return AfxTr("StepOutcome", "→ Wurzel %1").arg(PageText(after, {}));
    case TreeStepKind::Replaced:
        return AfxTr("StepOutcome", "→ %1, Blatt %2").arg(PageText(after, path)).arg(PageText(after, PathOf(step.second)));
    case TreeStepKind::Borrowed:
        return AfxTr("StepOutcome", "→ %1, Elternseite %2, Nachbar %3")
            .arg(PageText(after, path))
            .arg(PageText(after, Up(path)))
            .arg(PageText(after, PathOf(step.second)));
    case TreeStepKind::Merged: {
        // A root left without a key is no page to speak of: it gives way next.
        const Path kept = step.side == TreeSide::Right ? path : PathOf(step.second);
        const Sketch* parent = PageAt(after, std::span<const std::int8_t>(Up(path)));
        // When the merge took the only key of the root, as with root [15] over [14] and [16 17],
        // the text names just the merged page.
        if (parent == nullptr || parent->keys.empty())
            return "→ " + PageText(after, kept);
        return AfxTr("StepOutcome", "→ %1, Elternseite %2").arg(PageText(after, kept)).arg(PageText(after, Up(path)));
    }
    }
    return {};
}
