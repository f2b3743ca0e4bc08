// The document: one key tree, emptied, loaded and stored as the framework
// asks, and the history of what was done to it since it was made or
// opened: every operation, whose steps and pictures the step panel shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/AnyTree.h"
#include "app/TreeHistory.h"
#include "app/TreePicture.h"
#include "framework/core/Document.h"
#include "tree/Mirvak.h"
#include "tree/StepsFile.h"
#include "tree/TreeObserver.h"
#include "tree/TreeSketch.h"

// One line of the history as the panel lists it.
struct HistoryEntry {
    enum class Kind : std::uint8_t {
        Insert,  // one key inserted, or found present
        Remove,  // one key deleted, or not found
        Opened,  // a file opened: no steps of its own
        Search,  // a key searched for: comparisons, no steps
        Batch,   // many operations at once (a random fill, a steps file)
        Rebuilt, // the tree rebuilt at another half-page size: no steps of its own
    };

    // A comment of a steps file, standing before operation `before` of the
    // history.
    struct Note {
        std::size_t before;
        std::string text;
    };

    Kind kind = Kind::Insert;
    std::string title;                 // "Einfügen 47", "Datei geöffnet: 12 Schlüssel", ...
    std::size_t firstOperation = 0;    // its operations in the history, from here
    std::size_t operationCount = 0;    // so many
    std::vector<std::string> lines;    // Search: one line per page compared
    std::vector<Note> notes;           // Batch: the comments of a steps file, in order
};

// One picture of the history: the tree just before or just after step
// `step` of operation `operation`.
struct StepPosition {
    std::size_t operation = 0;
    std::size_t step = 0;
    bool after = false;

    bool operator==(const StepPosition&) const = default;
};

// The document. Whatever changes its tree goes through it: the key dialog's
// insertions and deletions (InsertKey, RemoveKey), a fill and a steps file
// (Fill, Play), New and Open (DeleteContents, Serialize), a new half-page
// size (SetHalfPage), the command line.
// Each change is counted (ChangeCount) and told to the views through
// UpdateAllViews, so that whatever they made of the tree (a layout, marks,
// a position in the history) is made again or checked against the count
// before it is used; nobody keeps a page of the tree across a change.
class CMirvakDoc : public CDocument {
    DECLARE_DYNCREATE(CMirvakDoc)

public:
    using Key = std::uint16_t;
    using Step = TreeStep<Key>;

    // What UpdateAllViews tells the views (its hint): anything may have
    // changed, or only the history grew, while the tree and what is shown
    // stayed as they were (a key to delete that was not there).
    enum UpdateHint : long { kUpdateAll = 0, kUpdateHistory = 1 };

    CMirvakDoc();
    ~CMirvakDoc() override = default;

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& pathName) override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;

    // The tree's operations, recorded in the history. Each first returns
    // to the live tree, then tells the views. InsertKey marks the document
    // modified, also when the key was there already, and returns false
    // then; RemoveKey marks it only when the key was found, and returns
    // whether it was.
    bool InsertKey(Key key);
    bool RemoveKey(Key key);

    // Many operations as one entry of the history titled `title`, the
    // document marked modified and its views told once at the end: `keys`
    // inserted in their order, or `operations` carried out in theirs, with
    // the comments of their steps file (`notes`, each standing before the
    // operation of its index) among them in the history.
    // `progress`, when given, hears every so many keys how many are done.
    using Progress = std::function<void(std::size_t done)>;
    void Fill(const std::vector<Key>& keys, const std::string& title, const Progress& progress = {});
    void Play(const std::vector<ScriptOperation>& operations, const std::string& title,
              const std::vector<ScriptNote>& notes = {});

    // The tree was changed other than through the operations above (a tree
    // built in a given shape): the history begins afresh with it, and the
    // views are told.
    void TreeChanged();

    // The half-page size n of the tree, 1 to 4; 2, the classic size, unless
    // chosen otherwise. New and Open keep it.
    int HalfPage() const { return m_anyTree.HalfPage(); }
    // The tree rebuilt at half-page size `n` from its keys in ascending
    // order, as opening a file builds it: one entry of the history
    // ("Seitengröße n = 1: 17 Schlüssel neu eingefügt"), a change the views
    // are told of. The document is not marked modified: its file holds the
    // keys alone. False, with nothing done, when the tree has that size
    // already. All or nothing when memory runs out.
    bool SetHalfPage(int n);
    // The same as the document begins, without an entry: the history
    // begins afresh at `n` (an opened file's entry stays). For a history
    // without an operation yet; otherwise as SetHalfPage.
    void BeginAtHalfPage(int n);
    // The entry's title for a tree of `keys` keys rebuilt at `n`.
    static std::string RebuiltTitle(int n, std::int32_t keys);

    // How many times the tree has changed since the document was made.
    std::uint64_t ChangeCount() const { return m_changes; }

    // Looks for `key` without changing anything: an entry with the
    // comparisons made on each page, and a picture of the live tree with
    // the path highlighted, kept until the next change. `level`: where the
    // search ended (the key's page when found).
    struct SearchResult {
        bool found = false;
        int level = 0;
    };
    SearchResult SearchKey(Key key);

    // The history: its entries, and the operations they hold.
    const std::vector<HistoryEntry>& Entries() const { return m_entries; }
    std::size_t OperationCount() const { return m_history.Size(); }
    TreeHistory::Operation OperationAt(std::size_t operation) const { return m_history.At(operation); }
    // The steps of `operation`, made again if need be: valid until the next
    // call of StepsOf or of anything that shows a picture.
    std::span<const Step> StepsOf(std::size_t operation);
    // Changes whenever the history begins afresh (New, Open, TreeChanged).
    std::uint64_t HistoryBegan() const { return m_historyBegan; }
    // The entry that operation `operation` belongs to.
    std::size_t EntryOfOperation(std::size_t operation) const;
    // The operations of the history as a steps file writes them: those
    // since the tree was last rebuilt at a new half-page size, all of them
    // when it never was.
    std::vector<ScriptOperation> RecordedOperations() const;
    // What such a steps file begins with: the tree's half-page size, and the
    // keys the operations were carried out on, ascending, when the tree had
    // been rebuilt from its keys (an opened file, a half-page size chosen),
    // which is how the rebuild inserted them.
    ScriptStart RecordedStart();

    // The pictures of the history, in order: the first step of the first
    // operation that has one, before it; after it; its next step, before
    // it; and so on to the newest operation's last step, after it, which is
    // how the live tree stands. None when the history has no step.
    std::optional<StepPosition> FirstPicture();
    std::optional<StepPosition> NewestPicture();
    // The picture after or before `position`; none past either end.
    std::optional<StepPosition> NextPicture(StepPosition position);
    std::optional<StepPosition> PreviousPicture(StepPosition position);

    // Shows the picture at `position`; ShowLive shows the live tree.
    void Show(StepPosition position);
    void ShowLive();
    // The picture shown; none while the live tree is shown.
    std::optional<StepPosition> Shown() const { return m_shown; }
    // What the views draw instead of the live tree; null: the live tree.
    const TreePicture* Picture() const { return m_picture ? &*m_picture : nullptr; }
    // Changes whenever the picture shown changes; what a view made of a
    // picture (its layout) belongs to the picture of this number.
    std::uint64_t PictureNumber() const { return m_pictureNumber; }
    // The picture at `position`, without showing it; and what the step left
    // behind, in words (StepOutcome).
    TreePicture PictureAt(StepPosition position);
    std::string OutcomeOf(StepPosition position);

    // Marks drawn on the live tree, by the pages' places: those of the
    // newest operation's last step, after it, or those set here; none once
    // the tree has changed since.
    void SetLiveMarks(std::vector<PageMark> marks);
    const std::vector<PageMark>& LiveMarks() const;

    // The tree of the document for its whole life while its half-page size
    // is 2, the classic one; while another is chosen it stays empty, and the
    // tree is Tree()'s.
    Mirvak<Key> m_tree;
    // The tree of whatever half-page size (AnyTree.h): m_tree while it is 2.
    // A tree built in a given shape through it is followed by TreeChanged.
    const AnyTree& Tree() const { return m_anyTree; }
    AnyTree& Tree() { return m_anyTree; }

private:
    void ResetHistory();
    // The tree has changed: counted, and the views told unless a batch runs.
    void Changed();
    // The picture shown has changed: the views are told.
    void ShownChanged();
    void ReplacePicture(std::optional<TreePicture> picture);
    // Back to the live tree before an operation, without telling the views.
    void BackToLive();
    // One operation carried out and recorded, without telling the views.
    bool Carry(TreeOperation operation, Key key);
    // The history's entry for the next operation, made and given room
    // before the tree changes, so that running out of memory leaves tree
    // and history as they were; Record adds it once the tree has changed.
    HistoryEntry Prepare(HistoryEntry::Kind kind, Key key);
    void Record(HistoryEntry&& entry);
    // Between BeginBatch and EndBatch every operation goes into one entry
    // titled `title`; EndBatch tells the views.
    void BeginBatch(const std::string& title);
    void EndBatch();
    // The marks of the newest step, after it, on the live tree.
    void MarkNewest();
    // The sketch of the tree at `position` (before or after its step); into
    // `into`, whose pages it takes where they fit.
    TreeSketch<Key> SketchAt(StepPosition position);
    void SketchAt(StepPosition position, TreeSketch<Key>& into);

    AnyTree m_anyTree{m_tree};           // the tree, of the half-page size chosen
    TreeHistory m_history;               // every operation since the history began
    StepRecorder<Key> m_newest;          // the steps of the operation being carried out
    std::vector<HistoryEntry> m_entries;
    bool m_opened = false;               // the history began with an opened file
    bool m_rebuilt = false;              // the tree was rebuilt at a new half-page size since
    std::optional<std::size_t> m_batch;  // the entry that collects operations, while a batch runs
    std::uint64_t m_changes = 0;
    std::uint64_t m_historyBegan = 0;

    std::optional<StepPosition> m_shown;
    std::optional<TreePicture> m_picture;
    std::uint64_t m_pictureNumber = 0;
    // The sketch of the picture shown before this one, its pages kept for
    // the next picture to take, so that one step after another is shown
    // without freeing a tree's pages and taking them anew; none while the
    // live tree is shown.
    TreeSketch<Key> m_spare;
    // The tree as it stood before step m_cacheStep of operation
    // m_cacheOperation, kept for the next picture.
    std::optional<TreeSketch<Key>> m_cache;
    std::size_t m_cacheOperation = 0;
    std::size_t m_cacheStep = 0;

    std::vector<PageMark> m_liveMarks;
    std::uint64_t m_liveMarksAt = 0;  // the change count they were set at
};
