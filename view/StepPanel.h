// The step panel "Protokoll": a dock beside the view that lists the
// document's history, newest last, each operation with its steps, and moves
// the view through the steps (Zurück, Weiter, Aktuell; Left, Right, End).
#pragma once

#include <QDockWidget>

#include <cstddef>
#include <cstdint>

class CMirvakDoc;
class CMirvakView;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CStepPanel final : public QDockWidget {
public:
    // The panel's object name, under which the window keeps its place.
    static constexpr const char* kObjectName = "stepPanel";

    CStepPanel(CMirvakView* view, QWidget* parent);
    ~CStepPanel() override;

    // Follows `document` from now on (null: none).
    void SetDocument(CMirvakDoc* document);

    // Brings the list, the buttons and the status bar up to date with the
    // document; its view calls it whenever the document has changed.
    void Refresh();

    // The buttons' and keys' moves.
    void StepBack();
    void StepForward();
    void BackToLive();

    QTreeWidget* List() const { return m_list; }
    // The view is going: the panel no longer draws or writes through it.
    void DetachView() { m_view = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Populate(QTreeWidgetItem* item);
    void SelectShownStep();
    QTreeWidgetItem* ItemOfStep(std::size_t step);
    void Selected(QTreeWidgetItem* item);
    void ShowStatus();

    CMirvakView* m_view;
    CMirvakDoc* m_document = nullptr;
    QTreeWidget* m_list;
    QPushButton* m_back;
    QPushButton* m_forward;
    QPushButton* m_live;
    std::size_t m_entriesShown = 0;  // the document's entries that have items
    bool m_statusWritten = false;    // the status bar shows a step
    bool m_selecting = false;        // the panel itself moves the selection
    std::uint64_t m_historyBegan = 0;  // the document's history that the list shows
};
