#include "app/MirvakDoc.h"

#include <algorithm>
#include <utility>

#include "tree/KeyList.h"
#include "tree/StepTexts.h"

IMPLEMENT_DYNCREATE(CMirvakDoc, CDocument)

namespace {

std::vector<std::int8_t> PathOf(const PagePlace& place)
{
    return std::vector<std::int8_t>(place.path.begin(), place.path.begin() + place.level);
}

// The index of `key` among the keys of `page`; none when it is not there.
std::optional<std::size_t> IndexOf(const TreeSketch<std::uint16_t>& page, std::uint16_t key)
{
    const auto at = std::find(page.keys.begin(), page.keys.end(), key);
    if (at == page.keys.end())
        return std::nullopt;
    return static_cast<std::size_t>(at - page.keys.begin());
}

}  // namespace

TreePicture PictureOfStep(TreeSketch<std::uint16_t> before, const TreeStep<std::uint16_t>& step)
{
    TreePicture picture;
    picture.sketch = std::move(before);
    TreeSketch<std::uint16_t>& root = picture.sketch;

    // Marks the page at `place` and, where it holds them, `keys`.
    const auto mark = [&](const std::vector<std::int8_t>& path, std::initializer_list<std::uint16_t> keys) {
        PageMark m{path, {}};
        if (TreeSketch<std::uint16_t>* page = PageAt(root, path)) {
            for (const std::uint16_t key : keys) {
                if (const std::optional<std::size_t> at = IndexOf(*page, key))
                    m.keys.push_back(*at);
            }
        }
        picture.marks.push_back(std::move(m));
    };

    const std::vector<std::int8_t> path = PathOf(step.page);
    TreeSketch<std::uint16_t>* page = PageAt(root, path);
    switch (step.kind) {
    case TreeStepKind::Present:
    case TreeStepKind::Removed:
        mark(path, {step.key});
        break;
    case TreeStepKind::NotFound:
        mark(path, {});
        break;
    case TreeStepKind::Inserted:
        // The leaf is shown with the key it takes.
        if (page != nullptr && page->children.empty()) {
            const auto at = std::min(static_cast<std::size_t>(std::max(step.slot - 1, 0)), page->keys.size());
            page->keys.insert(page->keys.begin() + static_cast<std::ptrdiff_t>(at), step.key);
        }
        mark(path, {step.key});
        break;
    case TreeStepKind::Split:
        // An over-full leaf is shown with its five keys; a page above has
        // taken its fifth key from the split below it already.
        if (page != nullptr && page->children.empty() && page->keys.size() == 4) {
            const auto at = std::min(static_cast<std::size_t>(std::max<int>(step.slot, 0)), page->keys.size());
            page->keys.insert(page->keys.begin() + static_cast<std::ptrdiff_t>(at), step.other);
        }
        mark(path, {step.key});
        break;
    case TreeStepKind::NewRoot:
        mark(path, {step.key});
        break;
    case TreeStepKind::Replaced:
        mark(path, {step.key});
        mark(PathOf(step.second), {step.other});
        break;
    case TreeStepKind::Borrowed:
    case TreeStepKind::Merged: {
        std::vector<std::int8_t> parent = path;
        if (!parent.empty())
            parent.pop_back();
        mark(parent, {step.key});
        mark(path, {});
        if (step.kind == TreeStepKind::Borrowed)
            mark(PathOf(step.second), {step.other});
        else
            mark(PathOf(step.second), {});
        break;
    }
    case TreeStepKind::RootDropped:
        // The step names the child by the place it takes; in the picture,
        // the tree before the step, it is still the root's first child.
        mark(path, {});
        mark({0}, {});
        break;
    }
    return picture;
}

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
    ResetHistory();
    m_base = SketchOf(m_tree);
    m_baseOpened = true;
    HistoryEntry opened;
    opened.kind = HistoryEntry::Kind::Opened;
    opened.title = "Datei geöffnet: " + std::to_string(m_tree.CountKeys(m_tree.root)) + " Schlüssel";
    opened.firstOperation = m_recorder.operations.size();
    m_history.push_back(std::move(opened));
    Changed();
    return true;
}

void CMirvakDoc::DeleteContents()
{
    m_tree.Clear();
    ResetHistory();
    Changed();
    CDocument::DeleteContents();
}

void CMirvakDoc::Serialize(CArchive& ar)
{
    // Loading inserts the keys read; the views hear of it when the open
    // has ended, one way or the other.
    if (ar.IsLoading())
        ++m_changes;
    m_tree.Serialize(ar);
}

void CMirvakDoc::TreeChanged()
{
    ResetHistory();
    m_base = SketchOf(m_tree);
    Changed();
}

void CMirvakDoc::ResetHistory()
{
    m_recorder.Clear();
    m_recorder.operations.shrink_to_fit();
    m_recorder.steps.shrink_to_fit();
    m_history.clear();
    m_history.shrink_to_fit();
    m_base = TreeSketch<Key>{};
    m_baseOpened = false;
    m_batch.reset();
    m_shownStep = kLive;
    ReplacePicture(std::nullopt);
    m_cache.reset();
    m_cacheAt = 0;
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
    if (!picture && !m_picture)
        return;
    m_picture = std::move(picture);
    ++m_pictureNumber;
}

void CMirvakDoc::BackToLive()
{
    m_shownStep = kLive;
    ReplacePicture(std::nullopt);
}

HistoryEntry CMirvakDoc::Prepare(HistoryEntry::Kind kind, Key key)
{
    HistoryEntry entry;
    if (m_batch)
        return entry;
    if (m_history.size() == m_history.capacity())
        m_history.reserve(std::max<std::size_t>(16, 2 * m_history.capacity()));
    entry.kind = kind;
    entry.title = OperationHeader(kind == HistoryEntry::Kind::Insert ? TreeOperation::Insert : TreeOperation::Remove, key);
    entry.operationCount = 1;
    return entry;
}

void CMirvakDoc::Record(HistoryEntry&& entry)
{
    if (m_batch) {
        ++m_history[*m_batch].operationCount;
        return;
    }
    entry.firstOperation = m_recorder.operations.size() - 1;
    m_history.push_back(std::move(entry));
}

bool CMirvakDoc::Carry(TreeOperation operation, Key key)
{
    BackToLive();
    if (operation == TreeOperation::Insert) {
        HistoryEntry entry = Prepare(HistoryEntry::Kind::Insert, key);
        const std::size_t before = m_recorder.steps.size();
        m_tree.Insert(key, m_recorder);
        Record(std::move(entry));
        const bool inserted =
            !(m_recorder.steps.size() > before && m_recorder.steps[before].kind == TreeStepKind::Present);
        if (inserted)
            ++m_changes;
        return inserted;
    }
    HistoryEntry entry = Prepare(HistoryEntry::Kind::Remove, key);
    const bool removed = m_tree.Remove(key, m_recorder);
    Record(std::move(entry));
    if (removed)
        ++m_changes;
    return removed;
}

bool CMirvakDoc::InsertKey(Key key)
{
    const bool inserted = Carry(TreeOperation::Insert, key);
    // Marked even when the key was there already, as always.
    SetModifiedFlag(true);
    Changed();
    return inserted;
}

bool CMirvakDoc::RemoveKey(Key key)
{
    const bool shown = m_picture.has_value();
    const bool removed = Carry(TreeOperation::Remove, key);
    if (removed) {
        SetModifiedFlag(true);
        Changed();
    } else {
        // Nothing to draw afresh, unless a past step was shown.
        UpdateAllViews(nullptr, shown ? kUpdateAll : kUpdateHistory);
    }
    return removed;
}

void CMirvakDoc::BeginBatch(const std::string& title)
{
    BackToLive();
    if (m_history.size() == m_history.capacity())
        m_history.reserve(std::max<std::size_t>(16, 2 * m_history.capacity()));
    HistoryEntry entry;
    entry.kind = HistoryEntry::Kind::Batch;
    entry.title = title;
    entry.firstOperation = m_recorder.operations.size();
    m_history.push_back(std::move(entry));
    m_batch = m_history.size() - 1;
}

void CMirvakDoc::EndBatch()
{
    m_batch.reset();
    Changed();
}

void CMirvakDoc::Fill(const std::vector<Key>& keys, const std::string& title, const Progress& progress)
{
    BeginBatch(title);
    try {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Carry(TreeOperation::Insert, keys[i]);
            if (progress && (i & 1023) == 1023)
                progress(i + 1);
        }
    } catch (...) {
        // What was done stays done, and is shown.
        SetModifiedFlag(true);
        EndBatch();
        throw;
    }
    SetModifiedFlag(true);
    EndBatch();
}

void CMirvakDoc::Play(const std::vector<ScriptOperation>& operations, const std::string& title)
{
    BeginBatch(title);
    try {
        for (const ScriptOperation& op : operations)
            Carry(op.operation, op.key);
    } catch (...) {
        SetModifiedFlag(true);
        EndBatch();
        throw;
    }
    SetModifiedFlag(true);
    EndBatch();
}

void CMirvakDoc::SetLiveMarks(std::vector<PageMark> marks)
{
    m_liveMarks = std::move(marks);
    m_liveMarksAt = m_changes;
    ShownChanged();
}

const std::vector<PageMark>& CMirvakDoc::LiveMarks() const
{
    static const std::vector<PageMark> none;
    return m_liveMarksAt == m_changes ? m_liveMarks : none;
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
            onLevel.resize(std::max(onLevel.size(), static_cast<std::size_t>(level) + 1));
            onLevel[static_cast<std::size_t>(level)].push_back({slot, compared});
        }
    } comparisons;
    const Mirvak<Key>::FindResult found = m_tree.Find(key, comparisons);
    SearchResult result;
    result.found = found.found;
    result.level = found.length > 0 ? found.length - 1 : 0;

    HistoryEntry entry;
    entry.kind = HistoryEntry::Kind::Search;
    entry.title = "Suchen " + std::to_string(key);
    entry.firstOperation = m_recorder.operations.size();

    TreePicture picture;
    picture.sketch = SketchOf(m_tree);
    std::vector<std::int8_t> path;
    for (std::int16_t i = 0; i < found.length; ++i) {
        const auto* page = found.pages[static_cast<std::size_t>(i)];
        PageMark mark{path, {}};
        std::string line = "Ebene " + std::to_string(i) + ", Seite " +
                           BracketedKeys(&page->keys[1], static_cast<std::size_t>(page->count)) + ": ";
        if (page->count == 0) {
            entry.lines.push_back(line + "leer, kein Vergleich.");
            picture.marks.push_back(std::move(mark));
            break;
        }
        const std::vector<Comparison>& compared = comparisons.onLevel[static_cast<std::size_t>(i)];
        std::string keys;
        for (const Comparison& c : compared)
            keys += (keys.empty() ? "" : ", ") + std::to_string(c.key);
        line += std::to_string(compared.size()) + (compared.size() == 1 ? " Vergleich" : " Vergleiche") + " (mit " +
                keys + ")";
        // The gap after the last key compared when it is smaller, else before it.
        const Comparison& last = compared.back();
        const auto r = static_cast<std::int16_t>(last.key < key ? last.slot : last.slot - 1);
        if (found.found && i + 1 == found.length) {
            line += ", gefunden.";
            mark.keys.push_back(static_cast<std::size_t>(found.position - 1));  // 0-based
        } else if (i + 1 < found.length) {
            line += ", weiter im Kind " + std::to_string(r) + ".";
        } else {
            line += ", nicht vorhanden.";
        }
        entry.lines.push_back(std::move(line));
        picture.marks.push_back(std::move(mark));
        path.push_back(static_cast<std::int8_t>(r));
    }
    m_history.push_back(std::move(entry));
    ReplacePicture(std::move(picture));
    ShownChanged();
    return result;
}

std::size_t CMirvakDoc::OperationOfStep(std::size_t step) const
{
    const auto& ops = m_recorder.operations;
    const auto after = std::upper_bound(ops.begin(), ops.end(), step,
                                        [](std::size_t s, const Recorder::Operation& op) { return s < op.firstStep; });
    return after == ops.begin() ? 0 : static_cast<std::size_t>(after - ops.begin()) - 1;
}

std::size_t CMirvakDoc::EntryOfOperation(std::size_t operation) const
{
    // The last entry with operations that begins at or before it.
    for (std::size_t i = m_history.size(); i-- > 0;) {
        const HistoryEntry& e = m_history[i];
        if (e.operationCount > 0 && e.firstOperation <= operation)
            return i;
    }
    return 0;
}

std::vector<ScriptOperation> CMirvakDoc::RecordedOperations() const
{
    std::vector<ScriptOperation> operations;
    operations.reserve(m_recorder.operations.size());
    for (const Recorder::Operation& op : m_recorder.operations)
        operations.push_back(ScriptOperation{op.operation, op.key});
    return operations;
}

std::vector<CMirvakDoc::Key> CMirvakDoc::OpenedKeys() const
{
    std::vector<Key> keys;
    if (!m_baseOpened)
        return keys;
    const std::function<void(const TreeSketch<Key>&)> walk = [&](const TreeSketch<Key>& page) {
        for (std::size_t i = 0; i < page.keys.size(); ++i) {
            if (!page.children.empty())
                walk(page.children[i]);
            keys.push_back(page.keys[i]);
        }
        if (!page.children.empty())
            walk(page.children.back());
    };
    walk(m_base);
    return keys;
}

void CMirvakDoc::ShowStep(std::size_t step)
{
    if (step == kLive || step >= m_recorder.steps.size()) {
        BackToLive();
        ShownChanged();
        return;
    }
    if (!m_cache || m_cacheAt > step) {
        m_cache = m_base;
        m_cacheAt = 0;
    }
    while (m_cacheAt < step) {
        ApplyStep(*m_cache, m_recorder.steps[m_cacheAt]);
        ++m_cacheAt;
    }
    ReplacePicture(PictureOfStep(*m_cache, m_recorder.steps[step]));
    m_shownStep = step;
    ShownChanged();
}
