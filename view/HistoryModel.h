// The document's history as a model for the step panel's list: the entries
// (an insertion, a deletion, an opened file, a search, a fill or a steps
// file, the tree rebuilt at another half-page size), below a search its
// lines, below a fill or a steps file its operations with the comments of
// the file among them, and below an operation its steps.
//
// Nothing is made for a row until the list shows it: a history of two
// million operations costs the memory of its rows in sight. The model shows
// what it was last told of (Refresh); the document may be ahead of it while a
// fill runs.
#pragma once

#include <QAbstractItemModel>

#include <cstddef>
#include <cstdint>
#include <optional>

class CMirvakDoc;
struct StepPosition;

class CHistoryModel final : public QAbstractItemModel {
public:
    // What a row is.
    enum class Row { entry, line, note, operation, step };

    explicit CHistoryModel(QObject* parent = nullptr);

    // Follows `document` from now on (null: none), listed afresh.
    void SetDocument(CMirvakDoc* document);
    // Brings the rows up to date with the document: a history begun afresh
    // is listed afresh, new entries and the grown last entry are added.
    void Refresh();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // What the row at `index` is, and for an operation or a step where it
    // stands in the history.
    Row KindOf(const QModelIndex& index) const;
    std::optional<std::size_t> OperationOf(const QModelIndex& index) const;
    std::optional<std::size_t> StepOf(const QModelIndex& index) const;

    // The rows of an entry, of an operation and of one of its steps.
    QModelIndex EntryIndex(std::size_t entry) const;
    QModelIndex OperationIndex(std::size_t operation) const;
    QModelIndex StepIndex(std::size_t operation, std::size_t step) const;

private:
    // A row's internal id: what its parent is, in the top two bits, and
    // which: 0 for an entry, kInEntry | entry for a row below an entry,
    // kInOperation | operation for a step below an operation of a batch.
    static constexpr quintptr kInEntry = quintptr{1} << 62;
    static constexpr quintptr kInOperation = quintptr{2} << 62;
    static constexpr quintptr kWhich = kInEntry - 1;

    // The rows below entry `entry`, as told; and as the document has them.
    int ChildrenOfEntry(std::size_t entry) const;
    int CountChildren(std::size_t entry) const;
    // For a row below a batch: the note at that row, or the operation.
    struct BatchRow {
        bool note;
        std::size_t which;  // the note's index in the entry, or the operation
    };
    BatchRow RowOfBatch(std::size_t entry, int row) const;
    int BatchRowOfOperation(std::size_t entry, std::size_t operation) const;

    CMirvakDoc* m_document = nullptr;
    std::uint64_t m_historyBegan = 0;
    std::size_t m_entries = 0;   // the entries told of
    int m_lastChildren = 0;      // the rows below the last of them, as told
};
