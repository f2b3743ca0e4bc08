// The step panel "Protokoll": a dock beside the view that lists the
// document's history (CHistoryModel), explains the step selected in full,
// shows what the marks mean, and moves the view through the pictures of the
// steps: each step before and after it ("vorher", "nachher").
//
// Moves: Anfang (the first picture), Zurück, Weiter, Aktuell (the live
// tree), and Abspielen, which shows one picture after the other at the
// tempo set, until Anhalten or the end. While the panel is shown, Home,
// Left, Space, Right and End do the same from anywhere in the window; a
// held key's repeats that come faster than pictures can be shown skip the
// pictures between.
#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/MirvakDoc.h"

class CHistoryModel;
class CMarkLegend;
class CMirvakView;
class QLabel;
class QModelIndex;
class QToolButton;
class QSlider;
class QTextBrowser;
class QTreeView;

class CStepPanel final : public QDockWidget {
public:
    // The panel's object name, under which the window keeps its place.
    static constexpr const char* kObjectName = "stepPanel";
    // The tempo's bounds: milliseconds a picture stays.
    static constexpr int kFastest = 250;
    static constexpr int kSlowest = 3000;

    CStepPanel(CMirvakView* view, QWidget* parent);
    ~CStepPanel() override;

    // Follows `document` from now on (null: none).
    void SetDocument(CMirvakDoc* document);

    // Brings the list, the text, the buttons and the status bar up to date
    // with the document; its view calls it whenever the document has
    // changed. A new operation is opened in the list with its last step
    // selected.
    void Refresh();

    // The moves of the buttons and keys.
    void ToStart();
    void StepBack();
    void StepForward();
    void BackToLive();
    void TogglePlaying();
    bool Playing() const { return m_player.isActive(); }
    // Stands at the first picture of the newest entry, not playing.
    void StandAtNewestEntry();

    // Milliseconds a picture stays while playing.
    int Tempo() const;
    void SetTempo(int milliseconds);

    QTreeView* List() const { return m_list; }
    QTextBrowser* Text() const { return m_text; }
    QLabel* Heading() const { return m_heading; }
    // The view is going: the panel no longer draws or writes through it.
    void DetachView() { m_view = nullptr; }

    // "Löschen 10 – Schritt 2 von 4: Ausgleich (vorher)" for `position`.
    std::string PositionText(StepPosition position);

private:
    void Selected(const QModelIndex& index);
    void SelectShown();
    void ShowText();
    void ShowStatus();
    void EnableButtons();
    // Shows `position` (none: the live tree) once the events already
    // waiting have been handled, so that a held key's repeats show one
    // picture, the last.
    void MoveTo(std::optional<StepPosition> position);
    void ShowPending();
    // Where the moves start: the picture waiting to be shown, or shown.
    std::optional<StepPosition> Current() const;
    void Tick();

    CMirvakView* m_view;
    CMirvakDoc* m_document = nullptr;
    CHistoryModel* m_model;
    QTreeView* m_list;
    QLabel* m_heading;
    QTextBrowser* m_text;
    CMarkLegend* m_legend;
    QToolButton* m_start;
    QToolButton* m_back;
    QToolButton* m_play;
    QToolButton* m_forward;
    QToolButton* m_live;
    QSlider* m_tempo;
    QTimer m_player;
    std::vector<QPointer<QShortcut>> m_keys;  // the window's, which may be gone first

    bool m_selecting = false;              // the panel itself moves the selection
    bool m_statusWritten = false;          // the status bar shows a step
    std::size_t m_operationsSeen = 0;      // the document's operations when last refreshed
    std::uint64_t m_historyBegan = 0;
    bool m_pending = false;                // a move waits to be shown
    std::optional<StepPosition> m_pendingPosition;
};
