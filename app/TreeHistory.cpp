/*
 * Replays recorded operations on a private scratch tree to recover the steps of an earlier
 * operation or the tree before it. Begin must come first, since the other methods count on an
 * image standing before operation 0. For each operation, Reserve runs before the live tree changes
 * and Add after it, so that Add itself finds its room ready. StepsOf and both forms of
 * SketchBefore go through MoveScratchTo, which picks the image and replays from there, and so they
 * share one scratch position.
 */
#include "app/TreeHistory.h"

#include <algorithm>
#include <new>

void TreeHistory::Begin(const Tree& tree)
{
    // Built aside, so that running out of memory while the image is taken leaves the old history
    // as it was.
    std::vector<Image> images;
    const std::size_t stretch = m_images.empty() ? 0 : m_images.back().stretch + 1;
    images.push_back(Image{0, tree.Image(), tree.HalfPage(), stretch});
    m_images = std::move(images);
    m_stretchImage = 0;
    m_operations.clear();
    m_operations.shrink_to_fit();
    m_newest.clear();
    m_keys = static_cast<std::size_t>(tree.CountKeys());
    m_scratchValid = false;
    m_scratchAt = 0;
    // Operation numbers start again at 0, so steps kept under the old numbers would answer for the
    // wrong operations.
    m_replayed.clear();
}

void TreeHistory::Rebuilt(TreeImage<Key> image, int halfPage) noexcept
{
    // Read before the loop below, which can empty m_images: a rebuild before the first operation
    // removes the image at 0.
    const std::size_t stretch = m_images.back().stretch + 1;
    // An image taken where the new one stands is of no more use: the
    // operations before it have older ones, those after it the new one.
    while (!m_images.empty() && m_images.back().before == m_operations.size())
        m_images.pop_back();
    // In the room that Reserve made.
    m_images.push_back(Image{m_operations.size(), std::move(image), halfPage, stretch});
    m_stretchImage = m_images.size() - 1;
}

std::vector<TreeHistory::Image>::const_iterator TreeHistory::ImageFor(std::size_t i) const
{
    // With images before 0, 256 and 512, operation 300 finds 512 as the first one beyond it and
    // steps back to 256.
    return std::prev(std::upper_bound(m_images.begin(), m_images.end(), i,
                                      [](std::size_t at, const Image& m) { return at < m.before; }));
}

int TreeHistory::HalfPageAt(std::size_t i) const { return ImageFor(i)->halfPage; }

void TreeHistory::Reserve()
{
    if (m_operations.size() == m_operations.capacity())
        m_operations.reserve(std::max<std::size_t>(64, 2 * m_operations.capacity()));
    if (m_images.size() == m_images.capacity())
        m_images.reserve(std::max<std::size_t>(8, 2 * m_images.capacity()));
    m_newest.reserve(static_cast<std::size_t>(kMostStepsPerOperation));
}

void TreeHistory::Add(TreeOperation operation, Key key, std::span<const Step> steps, const Tree& after) noexcept
{
    m_operations.push_back(Operation{key, operation});
    m_newest.assign(steps.begin(), steps.end());
    if (!steps.empty() && steps.front().kind != TreeStepKind::Present && steps.front().kind != TreeStepKind::NotFound) {
        if (operation == TreeOperation::Insert)
            ++m_keys;
        else
            --m_keys;
    }
    // With 1600 keys the quotient is 100 and 256 applies; with 16000 keys an image is due after
    // 1000 operations.
    const std::size_t spacing = std::max(kLeastSpacing, m_keys / kSpacingKeys);
    if (m_operations.size() - m_images.back().before >= spacing) {
        try {
            m_images.push_back(Image{m_operations.size(), after.Image(), after.HalfPage(), m_images.back().stretch});
        } catch (const std::bad_alloc&) {
            // Without it the next picture replays a little further.
        }
    }
}

void TreeHistory::MoveScratchTo(std::size_t i)
{
    const auto image = ImageFor(i);
    // Only a tree of the image's stretch goes on: one that stands where a
    // rebuilt tree's image stands is still the tree before the rebuild.
    const bool goOn =
        m_scratchValid && m_scratchAt <= i && m_scratchAt >= image->before && m_scratchStretch == image->stretch;
    try {
        if (!goOn) {
            m_scratchValid = false;
            m_scratch.Restore(image->image, image->halfPage);
            m_scratchAt = image->before;
            m_scratchStretch = image->stretch;
            m_scratchValid = true;
        }
        NoStepObserver none;
        for (; m_scratchAt < i; ++m_scratchAt) {
            const Operation& op = m_operations[m_scratchAt];
            if (op.operation == TreeOperation::Insert)
                m_scratch.Insert(op.key, none);
            else
                m_scratch.Remove(op.key, none);
        }
    } catch (...) {
        // An operation broken off may have left the tree half changed, so the next call must
        // restore an image.
        m_scratchValid = false;
        throw;
    }
}

std::span<const TreeHistory::Step> TreeHistory::StepsOf(std::size_t i)
{
    if (i + 1 == m_operations.size())
        return m_newest;
    for (std::size_t k = 0; k < m_replayed.size(); ++k) {
        if (m_replayed[k].operation == i) {
            // Moves the entry found to the front and keeps the order of the others, so the last
            // entry is the one longest unused.
            std::rotate(m_replayed.begin(), m_replayed.begin() + static_cast<std::ptrdiff_t>(k),
                        m_replayed.begin() + static_cast<std::ptrdiff_t>(k) + 1);
            return m_replayed.front().steps;
        }
    }
    MoveScratchTo(i);
    m_recorder.Clear();
    const Operation& op = m_operations[i];
    m_scratchValid = false;  // while the operation runs
    if (op.operation == TreeOperation::Insert)
        m_scratch.Insert(op.key, m_recorder);
    else
        m_scratch.Remove(op.key, m_recorder);
    // The scratch tree now stands after operation `i`, so asking for `i` + 1 next replays nothing
    // in between.
    m_scratchAt = i + 1;
    m_scratchValid = true;
    if (m_replayed.size() == kReplayedKept)
        m_replayed.pop_back();
    m_replayed.insert(m_replayed.begin(), Replayed{i, m_recorder.steps});
    return m_replayed.front().steps;
}

TreeSketch<TreeHistory::Key> TreeHistory::SketchBefore(std::size_t i)
{
    TreeSketch<Key> sketch;
    SketchBefore(i, sketch);
    return sketch;
}

void TreeHistory::SketchBefore(std::size_t i, TreeSketch<Key>& sketch)
{
    MoveScratchTo(i);
    m_scratch.SketchInto(sketch);
}
