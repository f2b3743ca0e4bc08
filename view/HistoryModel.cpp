/*
 * Shows the document's history to a Qt view as a tree: entries, below them steps, lines or a
 * batch's operations and notes, and below such an operation its steps. The id of an index tells
 * what it lies under: 0 for an entry, kInEntry with the entry's number for its children,
 * kInOperation with the operation's number for steps in a batch. The number of entries and the
 * children of the last one are kept as last announced, so after the document grows, Refresh must
 * be called to tell the view.
 */
#include "view/HistoryModel.h"

#include <algorithm>
#include <string>

#include "app/MirvakDoc.h"
#include "tree/StepTexts.h"

namespace {

// What the row of an entry's child is, by the entry's kind.
CHistoryModel::Row ChildKind(const HistoryEntry& entry)
{
    switch (entry.kind) {
    case HistoryEntry::Kind::Search:
        return CHistoryModel::Row::line;
    case HistoryEntry::Kind::Batch:
        return CHistoryModel::Row::operation;
    default:
        return CHistoryModel::Row::step;
    }
}

QString StepText(const TreeStep<std::uint16_t>& step)
{
    return QString::fromStdString(std::string(StepName(step.kind)) + ": " + StepSentence(step));
}

}  // namespace

CHistoryModel::CHistoryModel(QObject* parent) : QAbstractItemModel(parent) {}

void CHistoryModel::SetDocument(CMirvakDoc* document)
{
    beginResetModel();
    m_document = document;
    m_historyBegan = document != nullptr ? document->HistoryBegan() : 0;
    m_entries = document != nullptr ? document->Entries().size() : 0;
    // Counts through m_document and m_entries, so both are set first.
    m_lastChildren = m_entries > 0 ? CountChildren(m_entries - 1) : 0;
    endResetModel();
}

void CHistoryModel::Refresh()
{
    if (m_document == nullptr)
        return;
    // A history begun anew or grown shorter cannot be told as inserted rows, so the model is
    // reset.
    if (m_document->HistoryBegan() != m_historyBegan || m_document->Entries().size() < m_entries) {
        SetDocument(m_document);
        return;
    }
    // The last entry told of may have grown since (a fill runs on).
    if (m_entries > 0) {
        const std::size_t last = m_entries - 1;
        const int now = CountChildren(last);
        if (now > m_lastChildren) {
            // From 3 children to 5, rows 3 to 4 are announced; the count changes between begin and
            // end, as Qt requires when rows are inserted. This comes before the new entries, while
            // m_lastChildren still belongs to `last`.
            beginInsertRows(EntryIndex(last), m_lastChildren, now - 1);
            m_lastChildren = now;
            endInsertRows();
        }
    }
    const std::size_t entries = m_document->Entries().size();
    if (entries > m_entries) {
        beginInsertRows({}, static_cast<int>(m_entries), static_cast<int>(entries) - 1);
        // From here on m_lastChildren belongs to the new last entry; the earlier ones are counted
        // afresh when asked for.
        m_lastChildren = CountChildren(entries - 1);
        m_entries = entries;
        endInsertRows();
    }
}

int CHistoryModel::ChildrenOfEntry(std::size_t entry) const
{
    // The last entry may already have more children than the view was told of, so the announced
    // number answers.
    if (m_entries > 0 && entry == m_entries - 1)
        return m_lastChildren;
    return CountChildren(entry);
}

int CHistoryModel::CountChildren(std::size_t entry) const
{
    const HistoryEntry& e = m_document->Entries()[entry];
    switch (e.kind) {
    case HistoryEntry::Kind::Search:
        return static_cast<int>(e.lines.size());
    case HistoryEntry::Kind::Batch:
        return static_cast<int>(e.operationCount + e.notes.size());
    case HistoryEntry::Kind::Opened:
    case HistoryEntry::Kind::Rebuilt:
        return 0;
    case HistoryEntry::Kind::Insert:
    case HistoryEntry::Kind::Remove:
        // Without an operation of its own the entry has no steps to ask for.
        return e.operationCount > 0 ? static_cast<int>(m_document->StepsOf(e.firstOperation).size()) : 0;
    }
    return 0;
}

// Finds what stands at a row by binary search, which needs the notes in rising order of `before`.
// With firstOperation 10 and notes before 10, 12 and 12, the notes take rows 0, 3 and 4; row 2 has
// one note ahead of it and is operation 10 + 2 - 1 = 11, row 5 has three and is operation 12.
CHistoryModel::BatchRow CHistoryModel::RowOfBatch(std::size_t entry, int row) const
{
    // Note k stands at row (before - first) + k, ahead of the operation it
    // stands before.
    const HistoryEntry& e = m_document->Entries()[entry];
    const auto rowOfNote = [&](std::size_t k) {
        return static_cast<long long>(e.notes[k].before - e.firstOperation + k);
    };
    std::size_t lo = 0;
    std::size_t hi = e.notes.size();
    while (lo < hi) {  // the notes at or before the row
        const std::size_t mid = (lo + hi) / 2;
        if (rowOfNote(mid) <= row)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo > 0 && rowOfNote(lo - 1) == row)
        return BatchRow{true, lo - 1};
    return BatchRow{false, e.firstOperation + static_cast<std::size_t>(row) - lo};
}

// The inverse of RowOfBatch: notes whose `before` is the operation itself count too, as they stand
// ahead of it. In the example there, operation 12 gets row 2 + 3 = 5.
int CHistoryModel::BatchRowOfOperation(std::size_t entry, std::size_t operation) const
{
    const HistoryEntry& e = m_document->Entries()[entry];
    const auto before = std::upper_bound(e.notes.begin(), e.notes.end(), operation,
                                         [](std::size_t op, const HistoryEntry::Note& n) { return op < n.before; });
    return static_cast<int>(operation - e.firstOperation) + static_cast<int>(before - e.notes.begin());
}

QModelIndex CHistoryModel::index(int row, int column, const QModelIndex& parent) const
{
    // rowCount gives 0 for lines, notes and steps, so no index is made below them.
    if (m_document == nullptr || row < 0 || column != 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, 0, quintptr{0});
    const quintptr id = parent.internalId();
    if (id == 0)
        return createIndex(row, 0, kInEntry | static_cast<quintptr>(parent.row()));
    if ((id & ~kWhich) == kInEntry) {
        // The parent can be nothing but an operation of a batch here, so r.which is its number,
        // kept in the id of its steps.
        const std::size_t entry = id & kWhich;
        const BatchRow r = RowOfBatch(entry, parent.row());
        return createIndex(row, 0, kInOperation | static_cast<quintptr>(r.which));
    }
    return {};
}

QModelIndex CHistoryModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || m_document == nullptr)
        return {};
    const quintptr id = child.internalId();
    if (id == 0)
        return {};
    if ((id & ~kWhich) == kInEntry)
        return createIndex(static_cast<int>(id & kWhich), 0, quintptr{0});
    // The id names the operation but not its row, which is worked out again from the notes ahead
    // of it.
    const std::size_t operation = id & kWhich;
    const std::size_t entry = m_document->EntryOfOperation(operation);
    return createIndex(BatchRowOfOperation(entry, operation), 0, kInEntry | static_cast<quintptr>(entry));
}

int CHistoryModel::rowCount(const QModelIndex& parent) const
{
    if (m_document == nullptr)
        return 0;
    if (!parent.isValid())
        return static_cast<int>(m_entries);
    switch (KindOf(parent)) {
    case Row::entry:
        return ChildrenOfEntry(static_cast<std::size_t>(parent.row()));
    case Row::operation:
        return static_cast<int>(m_document->StepsOf(*OperationOf(parent)).size());
    default:
        return 0;
    }
}

int CHistoryModel::columnCount(const QModelIndex&) const { return 1; }

bool CHistoryModel::hasChildren(const QModelIndex& parent) const
{
    if (m_document == nullptr)
        return false;
    if (!parent.isValid())
        return m_entries > 0;
    switch (KindOf(parent)) {
    case Row::entry: {
        // Without counting the steps, which may have to be made again.
        const HistoryEntry& e = m_document->Entries()[static_cast<std::size_t>(parent.row())];
        switch (e.kind) {
        case HistoryEntry::Kind::Search:
            return !e.lines.empty();
        case HistoryEntry::Kind::Opened:
        case HistoryEntry::Kind::Rebuilt:
            return false;
        default:
            // A batch with notes alone can still be opened.
            return e.operationCount > 0 || !e.notes.empty();
        }
    }
    case Row::operation:
        return true;  // every operation takes a step
    default:
        return false;
    }
}

// Expects a valid index: an invalid one has the id 0 and would pass for an entry.
CHistoryModel::Row CHistoryModel::KindOf(const QModelIndex& index) const
{
    const quintptr id = index.internalId();
    if (id == 0)
        return Row::entry;
    if ((id & ~kWhich) == kInOperation)
        return Row::step;
    const HistoryEntry& e = m_document->Entries()[id & kWhich];
    const Row kind = ChildKind(e);
    // Operations and notes share the rows of a batch, so the row decides between them.
    if (kind == Row::operation && RowOfBatch(id & kWhich, index.row()).note)
        return Row::note;
    return kind;
}

std::optional<std::size_t> CHistoryModel::OperationOf(const QModelIndex& index) const
{
    if (!index.isValid() || m_document == nullptr)
        return std::nullopt;
    const quintptr id = index.internalId();
    if ((id & ~kWhich) == kInOperation)
        return id & kWhich;
    if (id == 0) {
        const HistoryEntry& e = m_document->Entries()[static_cast<std::size_t>(index.row())];
        // An entry of a single operation stands for it; a batch may hold several, so its own row
        // names none.
        if (e.kind != HistoryEntry::Kind::Batch && e.operationCount > 0)
            return e.firstOperation;
        return std::nullopt;
    }
    const std::size_t entry = id & kWhich;
    const HistoryEntry& e = m_document->Entries()[entry];
    switch (ChildKind(e)) {
    case Row::step:
        return e.firstOperation;
    case Row::operation: {
        const BatchRow r = RowOfBatch(entry, index.row());
        return r.note ? std::nullopt : std::optional<std::size_t>(r.which);
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::size_t> CHistoryModel::StepOf(const QModelIndex& index) const
{
    if (!index.isValid() || KindOf(index) != Row::step)
        return std::nullopt;
    return static_cast<std::size_t>(index.row());
}

QModelIndex CHistoryModel::EntryIndex(std::size_t entry) const
{
    if (entry >= m_entries)
        return {};
    return createIndex(static_cast<int>(entry), 0, quintptr{0});
}

QModelIndex CHistoryModel::OperationIndex(std::size_t operation) const
{
    if (m_document == nullptr || operation >= m_document->OperationCount())
        return {};
    const std::size_t entry = m_document->EntryOfOperation(operation);
    // An entry not yet announced gets no index, nor does a row of a growing batch below; Refresh
    // has to come first.
    if (entry >= m_entries)
        return {};
    const HistoryEntry& e = m_document->Entries()[entry];
    // Outside a batch an operation has no row of its own; its entry stands in for it and holds the
    // steps.
    if (e.kind != HistoryEntry::Kind::Batch)
        return EntryIndex(entry);
    const int row = BatchRowOfOperation(entry, operation);
    if (row >= ChildrenOfEntry(entry))
        return {};
    return createIndex(row, 0, kInEntry | static_cast<quintptr>(entry));
}

QModelIndex CHistoryModel::StepIndex(std::size_t operation, std::size_t step) const
{
    const QModelIndex parent = OperationIndex(operation);
    if (!parent.isValid())
        return {};
    // Works below an entry as well as below an operation of a batch; index refuses a step past the
    // end.
    return index(static_cast<int>(step), 0, parent);
}

QVariant CHistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_document == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    const quintptr id = index.internalId();
    switch (KindOf(index)) {
    case Row::entry:
        return QString::fromStdString(m_document->Entries()[static_cast<std::size_t>(index.row())].title);
    case Row::line:
        return QString::fromStdString(m_document->Entries()[id & kWhich].lines[static_cast<std::size_t>(index.row())]);
    case Row::note: {
        const std::size_t entry = id & kWhich;
        const BatchRow r = RowOfBatch(entry, index.row());
        return QStringLiteral("# ") + QString::fromStdString(m_document->Entries()[entry].notes[r.which].text);
    }
    case Row::operation: {
        const TreeHistory::Operation op = m_document->OperationAt(*OperationOf(index));
        return QString::fromStdString(OperationHeader(op.operation, op.key));
    }
    case Row::step: {
        const std::size_t operation = *OperationOf(index);
        const auto steps = m_document->StepsOf(operation);
        const auto step = static_cast<std::size_t>(index.row());
        // A row past the steps gives an empty value instead of reading beyond them.
        return step < steps.size() ? StepText(steps[step]) : QVariant();
    }
    }
    return {};
}
