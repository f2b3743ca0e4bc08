/*
 * Carries out and records what is done to the document's key tree, and rebuilds earlier states of
 * it for display. Carry takes one insertion or deletion: back to the live tree, room made, tree
 * changed while its steps are recorded, history and entry extended. InsertKey and RemoveKey wrap
 * it singly; Fill and Play run it between BeginBatch and EndBatch. Show and PictureAt go from a
 * position through SketchAt to a sketch on which the recorded steps are replayed. Marks on the
 * live tree are tied to the change count and lapse as soon as it moves on.
 */
#include "app/MirvakDoc.h"

#include <algorithm>
#include <utility>

#include "framework/core/Translation.h"
#include "tree/KeyList.h"
#include "tree/StepTexts.h"

IMPLEMENT_DYNCREATE(CMirvakDoc, CDocument)

CMirvakDoc::CMirvakDoc() { m_history.Begin(m_anyTree); }

bool CMirvakDoc::OnNewDocument()
{
    // The framework has emptied the tree and the history through
    // DeleteContents.
    return CDocument::OnNewDocument();
}

bool CMirvakDoc::OnOpenDocument(const std::string& pathName)
{
    // A failed open leaves the document empty, through DeleteContents.
    if (!CDocument::OnOpenDocument(pathName))
        return false;
    // Loading put keys into the tree without recording them, so the history must start again from
    // the loaded tree; otherwise its operations would be replayed on an empty one. This also
    // clears m_opened, which is why the flag is set afterwards.
    ResetHistory();
    m_opened = true;
    HistoryEntry opened;
    opened.kind = HistoryEntry::Kind::Opened;
    opened.title = AfxTr("History", "Datei geöffnet: %1 Schlüssel").arg(m_anyTree.CountKeys());
    // The entry has no operations. Its index is that of the next operation to come, here 0, and
    // EntryOfOperation passes over it because its count is 0.
    opened.firstOperation = m_history.Size();
    m_entries.push_back(std::move(opened));
    Changed();
    return true;
}

void CMirvakDoc::DeleteContents()
{
    // The tree is emptied before the history begins, since ResetHistory takes the tree as it
    // stands for the starting point. Clearing keeps the half-page size.
    m_anyTree.Clear();
    ResetHistory();
    Changed();
    CDocument::DeleteContents();
}

// The count goes up before the first key is read, so live marks set earlier no longer match even
// when loading fails halfway. Storing leaves the count alone.
void CMirvakDoc::Serialize(CArchive& ar)
{
    // Loading inserts the keys read; the views hear of it when the open
    // has ended, one way or the other.
    if (ar.IsLoading())
        ++m_changes;
    m_anyTree.Serialize(ar);
}

void CMirvakDoc::TreeChanged()
{
    ResetHistory();
    Changed();
}

// Forgets everything that refers to operations by index: entries, recorded steps, the batch, the
// picture and the cached sketch. Each would otherwise point into a history that no longer exists.
// The views are not told here; callers follow with Changed.
void CMirvakDoc::ResetHistory()
{
    m_history.Begin(m_anyTree);
    m_newest.Clear();
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_opened = false;
    m_rebuilt = false;
    m_batch.reset();
    m_shown.reset();
    ReplacePicture(std::nullopt);
    m_cache.reset();
    m_liveMarks.clear();
    m_historyBegan = ++m_changes;
}

void CMirvakDoc::Changed()
{
    ++m_changes;
    if (!m_batch)
        UpdateAllViews(nullptr);
}

void CMirvakDoc::ShownChanged() { UpdateAllViews(nullptr); }

void CMirvakDoc::ReplacePicture(std::optional<TreePicture> picture)
{
    // With no picture before or after, the number stays, so layouts made for it are not discarded
    // for nothing.
    if (!picture && !m_picture)
        return;
    // After the swap the parameter holds the old picture, whose sketch can then be moved into
    // m_spare when one picture follows another.
    std::swap(m_picture, picture);
    ++m_pictureNumber;
    // The replaced picture's pages, for the next picture; the live tree
    // shown, they go.
    m_spare = m_picture && picture ? std::move(picture->sketch) : TreeSketch<Key>{};
}

void CMirvakDoc::BackToLive()
{
    m_shown.reset();
    ReplacePicture(std::nullopt);
}

// Does the allocating part of an operation in advance, and must therefore run before the tree is
// touched. Inside a batch the returned entry stays blank, because Record then merely raises the
// count of the batch's entry.
HistoryEntry CMirvakDoc::Prepare(HistoryEntry::Kind kind, Key key)
{
    HistoryEntry entry;
    m_history.Reserve();
    if (m_batch)
        return entry;
    // Room for one more entry, so that the push_back in Record cannot reallocate. Capacity grows
    // from 0 to 16, then doubles to 32, 64 and so on, which keeps the cost per entry low.
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(std::max<std::size_t>(16, 2 * m_entries.capacity()));
    entry.kind = kind;
    entry.title = OperationHeader(kind == HistoryEntry::Kind::Insert ? TreeOperation::Insert : TreeOperation::Remove, key);
    entry.operationCount = 1;
    return entry;
}

void CMirvakDoc::Record(HistoryEntry&& entry)
{
    if (m_batch) {
        ++m_entries[*m_batch].operationCount;
        return;
    }
    // The operation is already in the history when this runs, so its index is one less than the
    // size: the first operation gives size 1 and index 0.
    entry.firstOperation = m_history.Size() - 1;
    m_entries.push_back(std::move(entry));
}

// Returns whether the set of keys changed. The operation is recorded even when it did not, so a
// present or missing key still gets its place in the history. The change count rises only for a
// real change; telling the views and setting the modified flag are left to the caller.
bool CMirvakDoc::Carry(TreeOperation operation, Key key)
{
    BackToLive();
    HistoryEntry entry =
        Prepare(operation == TreeOperation::Insert ? HistoryEntry::Kind::Insert : HistoryEntry::Kind::Remove, key);
    m_newest.Clear();
    bool changed = false;
    if (operation == TreeOperation::Insert) {
        m_anyTree.Insert(key, m_newest);
        changed = m_newest.steps.empty() || m_newest.steps.front().kind != TreeStepKind::Present;
    } else {
        changed = m_anyTree.Remove(key, m_newest);
    }
    // Nothing below allocates: the history and the entry have their room.
    m_history.Add(operation, key, m_newest.steps, m_anyTree);
    Record(std::move(entry));
    if (changed)
        ++m_changes;
    return changed;
}

bool CMirvakDoc::InsertKey(Key key)
{
    const bool inserted = Carry(TreeOperation::Insert, key);
    // Marked even when the key was there already, as always.
    SetModifiedFlag(true);
    // MarkNewest has to come directly before Changed: it stamps the marks with the count that
    // Changed is about to reach.
    MarkNewest();
    Changed();
    return inserted;
}

bool CMirvakDoc::RemoveKey(Key key)
{
    // Read before Carry, which drops the picture. It asks for m_picture rather than m_shown
    // because a search also shows a picture, without a position in the history.
    const bool shown = m_picture.has_value();
    const bool removed = Carry(TreeOperation::Remove, key);
    if (removed) {
        SetModifiedFlag(true);
        MarkNewest();
        Changed();
    } else {
        // Nothing to draw afresh, unless a past step was shown.
        UpdateAllViews(nullptr, shown ? kUpdateAll : kUpdateHistory);
    }
    return removed;
}

std::string CMirvakDoc::RebuiltTitle(int n, std::int32_t keys)
{
    return AfxTr("History", "Seitengröße n = %1: %2 Schlüssel neu eingefügt").arg(n).arg(keys);
}

bool CMirvakDoc::SetHalfPage(int n)
{
    if (n == HalfPage())
        return false;
    BackToLive();
    // Everything that needs memory first, the live tree and the history
    // untouched: the tree rebuilt aside, its image, the history's room.
    AnyTree rebuilt;
    rebuilt.Build(n, m_anyTree.Keys());
    TreeImage<Key> image = rebuilt.Image();
    HistoryEntry entry;
    entry.kind = HistoryEntry::Kind::Rebuilt;
    entry.title = RebuiltTitle(n, rebuilt.CountKeys());
    entry.firstOperation = m_history.Size();
    m_history.Reserve();
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(std::max<std::size_t>(16, 2 * m_entries.capacity()));

    // From here on rebuilt holds the former tree, which goes when the function returns. The image
    // and the room in both lists exist already, so the tree and its history change together.
    m_anyTree.Swap(rebuilt);
    m_history.Rebuilt(std::move(image), n);
    m_entries.push_back(std::move(entry));
    m_rebuilt = true;
    m_liveMarks.clear();
    Changed();
    return true;
}

void CMirvakDoc::BeginAtHalfPage(int n)
{
    if (n == HalfPage())
        return;
    // Recorded operations were carried out at the old size and must stay replayable, so the size
    // is then changed as an entry of its own instead of beginning the history afresh.
    if (m_history.Size() > 0) {
        SetHalfPage(n);
        return;
    }
    BackToLive();
    AnyTree rebuilt;
    rebuilt.Build(n, m_anyTree.Keys());
    m_anyTree.Swap(rebuilt);
    // The history as though it had begun at n: an opened file's entry, which
    // has no operation, stays.
    try {
        m_history.Begin(m_anyTree);
    } catch (...) {
        // Begin may run out of memory after the tree was exchanged; swapping again, which
        // allocates nothing, restores the former tree and size.
        m_anyTree.Swap(rebuilt);
        throw;
    }
    m_newest.Clear();
    m_cache.reset();
    m_liveMarks.clear();
    m_historyBegan = ++m_changes;
    Changed();
}

void CMirvakDoc::BeginBatch(const std::string& title)
{
    BackToLive();
    if (m_entries.size() == m_entries.capacity())
        m_entries.reserve(std::max<std::size_t>(16, 2 * m_entries.capacity()));
    HistoryEntry entry;
    entry.kind = HistoryEntry::Kind::Batch;
    entry.title = title;
    entry.firstOperation = m_history.Size();
    m_entries.push_back(std::move(entry));
    // Kept as an index, not a pointer, so it stays good if the vector moves its entries.
    m_batch = m_entries.size() - 1;
}

void CMirvakDoc::EndBatch()
{
    // The batch ends before Changed is called, which would otherwise keep silent towards the
    // views; later operations also get entries of their own again.
    m_batch.reset();
    SetModifiedFlag(true);
    MarkNewest();
    Changed();
}

void CMirvakDoc::Fill(const std::vector<Key>& keys, const std::string& title, const Progress& progress)
{
    BeginBatch(title);
    try {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Carry(TreeOperation::Insert, keys[i]);
            // Reports after every 1024 keys: i = 1023 gives progress(1024), i = 2047 gives
            // progress(2048). With 1500 keys there is one call, and none for the remainder. An
            // exception thrown by the callback ends the fill like any other, with the keys so far
            // kept.
            if (progress && (i & 1023) == 1023)
                progress(i + 1);
        }
    } catch (...) {
        // What was done stays done, and is shown.
        EndBatch();
        throw;
    }
    EndBatch();
}

void CMirvakDoc::Play(const std::vector<ScriptOperation>& operations, const std::string& title,
                      const std::vector<ScriptNote>& notes)
{
    BeginBatch(title);
    try {
        // The reference holds while the batch runs, since Record adds no entries then. Notes count
        // from the start of the script and are shifted to the history's numbering: with 12
        // operations already recorded, a note before operation 3 is stored as 15.
        HistoryEntry& batch = m_entries[*m_batch];
        for (const ScriptNote& note : notes)
            batch.notes.push_back(HistoryEntry::Note{batch.firstOperation + note.before, note.text});
        for (const ScriptOperation& op : operations)
            Carry(op.operation, op.key);
    } catch (...) {
        EndBatch();
        throw;
    }
    EndBatch();
}

void CMirvakDoc::MarkNewest()
{
    m_liveMarks.clear();
    const std::optional<StepPosition> newest = NewestPicture();
    // Marks are wanted only when the very last operation has steps, as m_newest holds the steps of
    // that one alone. If it left none, an older operation's marks would not describe the tree now.
    if (!newest || newest->operation + 1 != m_history.Size())
        return;
    try {
        // The marks of a picture after a step need only its place in the
        // tree, which the live tree now has.
        m_liveMarks = PictureAfter(TreeSketch<Key>{}, m_newest.steps[newest->step]).marks;
    } catch (const std::bad_alloc&) {
        // The tree is drawn without them.
    }
    // With a count of 8 the marks are stamped 9; the caller's Changed then makes the count 9 and
    // LiveMarks returns them. The next change makes it 10 and they lapse without being cleared.
    m_liveMarksAt = m_changes + 1;  // for the change about to be counted
}

void CMirvakDoc::SetLiveMarks(std::vector<PageMark> marks)
{
    m_liveMarks = std::move(marks);
    // Stamped with the present count, unlike in MarkNewest, because setting marks changes no tree
    // and ShownChanged does not count.
    m_liveMarksAt = m_changes;
    ShownChanged();
}

const std::vector<PageMark>& CMirvakDoc::LiveMarks() const
{
    static const std::vector<PageMark> none;
    return m_liveMarksAt == m_changes ? m_liveMarks : none;
}

std::span<const CMirvakDoc::Step> CMirvakDoc::StepsOf(std::size_t operation) { return m_history.StepsOf(operation); }

std::size_t CMirvakDoc::EntryOfOperation(std::size_t operation) const
{
    // The last entry with operations that begins at or before it.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const HistoryEntry& e = m_entries[i];
        // Opened, search and rebuilt entries share their index with the operation that follows, so
        // they are skipped by their count. With Opened (0, none), Insert (0, one), Search (1,
        // none), Insert (1, one), operation 1 belongs to the last entry and operation 0 to the
        // second.
        if (e.operationCount > 0 && e.firstOperation <= operation)
            return i;
    }
    return 0;
}

std::vector<ScriptOperation> CMirvakDoc::RecordedOperations() const
{
    std::vector<ScriptOperation> operations;
    const std::size_t from = m_history.StretchBegin();
    operations.reserve(m_history.Size() - from);
    for (std::size_t i = from; i < m_history.Size(); ++i) {
        const TreeHistory::Operation op = m_history.At(i);
        operations.push_back(ScriptOperation{op.operation, op.key});
    }
    return operations;
}

std::optional<StepPosition> CMirvakDoc::FirstPicture()
{
    for (std::size_t op = 0; op < m_history.Size(); ++op) {
        if (!StepsOf(op).empty())
            return StepPosition{op, 0, false};
    }
    return std::nullopt;
}

std::optional<StepPosition> CMirvakDoc::NewestPicture()
{
    for (std::size_t op = m_history.Size(); op-- > 0;) {
        const std::size_t steps = StepsOf(op).size();
        if (steps > 0)
            return StepPosition{op, steps - 1, true};
    }
    return std::nullopt;
}

// Two steps in one operation give four pictures: step 0 before, step 0 after, step 1 before, step
// 1 after. Then comes the next operation that has steps; those without are passed over.
// PreviousPicture walks the same sequence backwards.
std::optional<StepPosition> CMirvakDoc::NextPicture(StepPosition position)
{
    if (!position.after)
        return StepPosition{position.operation, position.step, true};
    if (position.step + 1 < StepsOf(position.operation).size())
        return StepPosition{position.operation, position.step + 1, false};
    for (std::size_t op = position.operation + 1; op < m_history.Size(); ++op) {
        if (!StepsOf(op).empty())
            return StepPosition{op, 0, false};
    }
    return std::nullopt;
}

std::optional<StepPosition> CMirvakDoc::PreviousPicture(StepPosition position)
{
    if (position.after)
        return StepPosition{position.operation, position.step, false};
    if (position.step > 0)
        return StepPosition{position.operation, position.step - 1, true};
    for (std::size_t op = position.operation; op-- > 0;) {
        const std::size_t steps = StepsOf(op).size();
        if (steps > 0)
            return StepPosition{op, steps - 1, true};
    }
    return std::nullopt;
}

TreeSketch<CMirvakDoc::Key> CMirvakDoc::SketchAt(StepPosition position)
{
    TreeSketch<Key> sketch;
    SketchAt(position, sketch);
    return sketch;
}

void CMirvakDoc::SketchAt(StepPosition position, TreeSketch<Key>& into)
{
    // The steps taken on the sketch before the picture: those before the
    // step, and the step itself for the picture after it.
    const std::size_t taken = position.step + (position.after ? 1 : 0);
    try {
        // Steps can be applied but not taken back, so the cache serves the same operation at the
        // same step or later. Holding 2 steps, it needs one more for the picture after step 2
        // (taken = 3), but is made again for the one before step 1 (taken = 1).
        if (!m_cache || m_cacheOperation != position.operation || m_cacheStep > taken) {
            // Made again on the pages of the one before.
            if (!m_cache)
                m_cache.emplace();
            m_history.SketchBefore(position.operation, *m_cache);
            m_cacheOperation = position.operation;
            m_cacheStep = 0;
        }
        const std::span<const Step> steps = StepsOf(position.operation);
        for (; m_cacheStep < taken && m_cacheStep < steps.size(); ++m_cacheStep)
            ApplyStep(*m_cache, steps[m_cacheStep]);
    } catch (...) {
        m_cache.reset();  // made or changed in part
        throw;
    }
    into = *m_cache;
}

TreePicture CMirvakDoc::PictureAt(StepPosition position)
{
    TreeSketch<Key> sketch = SketchAt(position);
    // Fetched after SketchAt, which calls StepsOf itself and could invalidate a span taken
    // earlier.
    const Step& step = StepsOf(position.operation)[position.step];
    return position.after ? PictureAfter(std::move(sketch), step) : PictureBefore(std::move(sketch), step);
}

std::string CMirvakDoc::OutcomeOf(StepPosition position)
{
    const TreeSketch<Key> after = SketchAt(StepPosition{position.operation, position.step, true});
    return StepOutcome(after, StepsOf(position.operation)[position.step]);
}

void CMirvakDoc::Show(StepPosition position)
{
    // A position outside the history, or a step its operation does not have, falls back to the
    // live tree instead of failing.
    if (position.operation >= m_history.Size()) {
        ShowLive();
        return;
    }
    // The tree before the operation is made first: its steps are then
    // found by carrying the operation out on it, without making it twice.
    // The sketch takes the pages of the picture shown before.
    TreeSketch<Key> sketch = std::move(m_spare);
    SketchAt(position, sketch);
    const std::span<const Step> steps = StepsOf(position.operation);
    if (position.step >= steps.size()) {
        ShowLive();
        return;
    }
    const Step& step = steps[position.step];
    ReplacePicture(position.after ? PictureAfter(std::move(sketch), step) : PictureBefore(std::move(sketch), step));
    m_shown = position;
    ShownChanged();
}

void CMirvakDoc::ShowLive()
{
    BackToLive();
    ShownChanged();
}

CMirvakDoc::SearchResult CMirvakDoc::SearchKey(Key key)
{
    BackToLive();
    // The keys the search compares, page by page.
    struct Comparison {
        std::int16_t slot;
        Key key;
    };
    struct Comparisons {
        std::vector<std::vector<Comparison>> onLevel;
        void Compared(int level, std::int16_t slot, Key compared)
        {
            // Grows the list to reach this level and never shrinks it, so comparisons of earlier
            // pages stay.
            onLevel.resize(std::max(onLevel.size(), static_cast<std::size_t>(level) + 1));
            onLevel[static_cast<std::size_t>(level)].push_back({slot, compared});
        }
    } comparisons;
    SearchResult result;

    HistoryEntry entry;
    entry.kind = HistoryEntry::Kind::Search;
    entry.title = AfxTr("History", "Suchen %1").arg(std::to_string(key));
    entry.firstOperation = m_history.Size();

    TreePicture picture;
    picture.halfPage = HalfPage();
    m_anyTree.Visit([&](const auto& tree) {
        const auto found = tree.Find(key, comparisons);
        result.found = found.found;
        result.level = found.length > 0 ? found.length - 1 : 0;
        picture.sketch = SketchOf(tree);
        std::vector<std::int8_t> path;
        for (std::int16_t i = 0; i < found.length; ++i) {
            const auto* page = found.pages[static_cast<std::size_t>(i)];
            PageMark mark{path, {}, PageRole::Concerned};
            const std::string shown = BracketedKeys(&page->keys[1], static_cast<std::size_t>(page->count));
            // A page without keys has no comparisons, and compared.back() below would have nothing
            // to return; the loop ends here with the page marked.
            if (page->count == 0) {
                entry.lines.push_back(AfxTr("History", "Ebene %1, Seite %2: leer, kein Vergleich.").arg(i).arg(shown));
                picture.marks.push_back(std::move(mark));
                break;
            }
            const std::vector<Comparison>& compared = comparisons.onLevel[static_cast<std::size_t>(i)];
            std::string keys;
            for (const Comparison& c : compared)
                keys += (keys.empty() ? "" : ", ") + std::to_string(c.key);
            // The gap after the last key compared when it is smaller, else before it.
            const Comparison& last = compared.back();
            // r is the number of keys on the page smaller than the one sought, and so the child to
            // descend to, counted from 0. Keys start at slot 1: seeking 25 in 10 20 30, a last
            // comparison with 20 (slot 2) gives 2, and one with 30 (slot 3) also gives 2. The text
            // then names 20, 30 and child 3.
            const auto r = static_cast<std::int16_t>(last.key < key ? last.slot : last.slot - 1);
            // The level, the page, the comparisons and the keys compared; then
            // where the search ends or goes on.
            const std::string head = (compared.size() == 1 ? AfxTr("History", "Ebene %1, Seite %2: %3 Vergleich (mit %4)")
                                                           : AfxTr("History", "Ebene %1, Seite %2: %3 Vergleiche (mit %4)"))
                                         .arg(i)
                                         .arg(shown)
                                         .arg(compared.size())
                                         .arg(keys);
            std::string line;
            if (found.found && i + 1 == found.length) {
                line = AfxTr("History", "%1, gefunden.").arg(head);
                mark.keys.push_back(KeyMark{key, KeyRole::Found});
            } else if (i + 1 < found.length) {
                // Children are counted from 1, as people count them.
                const std::string searched = std::to_string(key);
                const std::string child = std::to_string(r + 1);
                if (r == 0)
                    line = AfxTr("History", "%1, %2 ist kleiner als %3 → %4. Kind.")
                               .arg(head)
                               .arg(searched)
                               .arg(std::to_string(page->keys[1]))
                               .arg(child);
                else if (r == page->count)
                    line = AfxTr("History", "%1, %2 ist größer als %3 → %4. Kind.")
                               .arg(head)
                               .arg(searched)
                               .arg(std::to_string(page->keys[r]))
                               .arg(child);
                else
                    line = AfxTr("History", "%1, %2 liegt zwischen %3 und %4 → %5. Kind.")
                               .arg(head)
                               .arg(searched)
                               .arg(std::to_string(page->keys[r]))
                               .arg(std::to_string(page->keys[r + 1]))
                               .arg(child);
            } else {
                line = AfxTr("History", "%1, nicht vorhanden.").arg(head);
            }
            entry.lines.push_back(std::move(line));
            picture.marks.push_back(std::move(mark));
            // Extended after the page's mark was made, so that a mark holds the way to its own
            // page: empty for the root, one child index on the next level.
            path.push_back(static_cast<std::int8_t>(r));
        }
    });
    // Added once the search is complete, so an exception on the way leaves no partial entry.
    // Neither the change count nor the modified flag moves, as the tree is the same.
    m_entries.push_back(std::move(entry));
    ReplacePicture(std::move(picture));
    ShownChanged();
    return result;
}

ScriptStart CMirvakDoc::RecordedStart()
{
    ScriptStart start;
    start.halfPage = HalfPage();
    // A tree that began empty and kept its size needs no keys to start from; its operations alone
    // reproduce it.
    if (!m_opened && !m_rebuilt)
        return start;
    start.origin = m_rebuilt ? ScriptStart::Origin::HalfPageChosen : ScriptStart::Origin::OpenedFile;
    const TreeSketch<Key> rebuilt = m_history.SketchBefore(m_history.StretchBegin());
    // Visits child i before key i and the last child after all keys, which yields ascending order:
    // a page 20 40 gives the keys below 20, then 20, those between, 40, and those above. It is a
    // std::function so that the lambda can call itself.
    const std::function<void(const TreeSketch<Key>&)> walk = [&](const TreeSketch<Key>& page) {
        for (std::size_t i = 0; i < page.keys.size(); ++i) {
            if (!page.children.empty())
                walk(page.children[i]);
            start.keys.push_back(page.keys[i]);
        }
        if (!page.children.empty())
            walk(page.children.back());
    };
    walk(rebuilt);
    return start;
}
