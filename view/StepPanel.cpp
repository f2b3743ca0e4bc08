/*
 * Builds a dock that lists a document's operations with their steps and moves the document through
 * the pictures before and after them. The moves by button, key, timer or list end in MoveTo, which
 * keeps one pending position; ShowPending hands it to the document from the event loop. What the
 * document then shows comes back through Refresh, which brings the list, the text, the status bar
 * and the buttons into line, in that order. An empty position stands for the live tree. Until
 * SetDocument has given a document, the moves return at once.
 */
#include "view/StepPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QShortcut>
#include <QSlider>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <string>

#include "framework/ControlBar.h"
#include "framework/FrameWnd.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Resources.h"
#include "framework/core/Translation.h"
#include "tree/StepTexts.h"
#include "view/HistoryModel.h"
#include "view/MarkLegend.h"
#include "view/MirvakView.h"

namespace {

// What the panel says while the history is empty; for a tree of another
// half-page size than 2 the sentence on pages names its bounds.
const char* const kIntroduction = QT_TRANSLATE_NOOP(
    "StepPanel",
    "<p>Hier erscheint jede Operation mit ihren Schritten, jeder in Worten erklärt.</p>"
    "<p>Eine Seite hält 2 bis 4 Schlüssel, die Wurzel 1 bis 4. Läuft eine Seite über, wird sie geteilt; "
    "hat sie zu wenig Schlüssel, gleicht sie mit einem Nachbarn aus oder wird mit ihm verschmolzen.</p>"
    "<p><b>F3</b> fügt einen Schlüssel ein, <b>F4</b> löscht einen, <b>F5</b> sucht einen, "
    "<b>F9</b> zeigt oder verbirgt dieses Protokoll.</p>"
    "<p>Jeder Schritt hat zwei Bilder, vorher und nachher: <b>Zurück</b> und <b>Weiter</b> (← und →) "
    "gehen sie durch, <b>Abspielen</b> (Leertaste) zeigt eins nach dem anderen, <b>Anfang</b> (Pos1) "
    "springt zum ersten, <b>Aktuell</b> (Ende) zurück zum Baum, wie er jetzt ist.</p>");
// %1 and %2 stand here more than once; one arg call fills every place of its number. With n = 3 a
// page holds 3 to 6 keys and the root 1 to 6.
const char* const kIntroductionOfSize = QT_TRANSLATE_NOOP(
    "StepPanel",
    "<p>Hier erscheint jede Operation mit ihren Schritten, jeder in Worten erklärt.</p>"
    "<p>Bei der halben Seitengröße n = %1 hält eine Seite %1 bis %2 Schlüssel, die Wurzel 1 bis %2. Läuft eine "
    "Seite über, wird sie geteilt; hat sie zu wenig Schlüssel, gleicht sie mit einem Nachbarn aus oder wird mit "
    "ihm verschmolzen.</p>"
    "<p><b>F3</b> fügt einen Schlüssel ein, <b>F4</b> löscht einen, <b>F5</b> sucht einen, "
    "<b>F9</b> zeigt oder verbirgt dieses Protokoll.</p>"
    "<p>Jeder Schritt hat zwei Bilder, vorher und nachher: <b>Zurück</b> und <b>Weiter</b> (← und →) "
    "gehen sie durch, <b>Abspielen</b> (Leertaste) zeigt eins nach dem anderen, <b>Anfang</b> (Pos1) "
    "springt zum ersten, <b>Aktuell</b> (Ende) zurück zum Baum, wie er jetzt ist.</p>");

// The step texts are plain text but end up in setHtml, where an unescaped < would begin a tag.
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

QString Introduction(int halfPage)
{
    if (halfPage == 2)
        return QCoreApplication::translate("StepPanel", kIntroduction);
    return QCoreApplication::translate("StepPanel", kIntroductionOfSize).arg(halfPage).arg(2 * halfPage);
}

// The tempo slider runs from slow on the left to fast on the right.
int SliderOf(int milliseconds) { return CStepPanel::kSlowest + CStepPanel::kFastest - milliseconds; }

}  // namespace

// The widgets come before the connections, since the handlers read members such as m_tempo and
// m_list. The shortcuts start disabled and wait for the first visibilityChanged.
CStepPanel::CStepPanel(CMirvakView* view, QWidget* parent)
    : QDockWidget(QCoreApplication::translate("StepPanel", "Protokoll"), parent), m_view(view), m_model(new CHistoryModel(this))
{
    setObjectName(QString::fromLatin1(kObjectName));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);

    m_list = new QTreeView(body);
    m_list->setObjectName(QStringLiteral("stepList"));
    m_list->setModel(m_model);
    m_list->setHeaderHidden(true);
    // Lets the tree view take one row's height for the others instead of measuring each; this
    // holds as long as no row needs a second line.
    m_list->setUniformRowHeights(true);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->header()->setStretchLastSection(true);
    m_list->setMinimumHeight(m_list->fontMetrics().height() * 4);
    layout->addWidget(m_list, 3);

    m_heading = new QLabel(body);
    m_heading->setObjectName(QStringLiteral("stepHeading"));
    m_heading->setWordWrap(true);
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    layout->addWidget(m_heading);

    m_text = new QTextBrowser(body);
    m_text->setObjectName(QStringLiteral("stepText"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QTextEdit::WidgetWidth);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setFocusPolicy(Qt::ClickFocus);
    m_text->setMinimumHeight(m_text->fontMetrics().height() * 3);
    layout->addWidget(m_text, 2);

    m_legend = new CMarkLegend(body);
    layout->addWidget(m_legend);

    // Two rows, so that the panel stays narrow: the moves, then playing.
    auto* moves = new QHBoxLayout;
    auto* playing = new QHBoxLayout;
    m_start = new QToolButton(body);
    m_back = new QToolButton(body);
    m_forward = new QToolButton(body);
    m_live = new QToolButton(body);
    m_play = new QToolButton(body);
    const std::pair<QToolButton*, const char*> named[] = {
        {m_start, QT_TRANSLATE_NOOP("StepPanel", "Anfang")},   {m_back, QT_TRANSLATE_NOOP("StepPanel", "Zurück")},
        {m_forward, QT_TRANSLATE_NOOP("StepPanel", "Weiter")}, {m_live, QT_TRANSLATE_NOOP("StepPanel", "Aktuell")},
        {m_play, QT_TRANSLATE_NOOP("StepPanel", "Abspielen")}};
    for (const auto& [b, text] : named) {
        b->setText(QCoreApplication::translate("StepPanel", text));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Tab reaches the buttons, but a click on one leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        (b == m_play ? playing : moves)->addWidget(b);
    }
    layout->addLayout(moves);

    // The same row under a second name: the slider stands beside the play button, which the loop
    // above has already put there.
    auto* tempo = playing;
    auto* tempoLabel = new QLabel(QCoreApplication::translate("StepPanel", "&Tempo:"), body);
    m_tempo = new QSlider(Qt::Horizontal, body);
    m_tempo->setObjectName(QStringLiteral("tempo"));
    m_tempo->setRange(kFastest, kSlowest);
    m_tempo->setValue(SliderOf(1000));
    m_tempo->setToolTip(QCoreApplication::translate("StepPanel", "Wie lange ein Bild beim Abspielen stehen bleibt"));
    tempoLabel->setBuddy(m_tempo);
    tempo->addWidget(tempoLabel);
    tempo->addWidget(m_tempo, 1);
    layout->addLayout(tempo);

    setWidget(body);
    setMinimumWidth(260);

    connect(m_start, &QToolButton::clicked, this, [this] { ToStart(); });
    connect(m_back, &QToolButton::clicked, this, [this] { StepBack(); });
    connect(m_play, &QToolButton::clicked, this, [this] { TogglePlaying(); });
    connect(m_forward, &QToolButton::clicked, this, [this] { StepForward(); });
    connect(m_live, &QToolButton::clicked, this, [this] { BackToLive(); });
    // On a running timer setInterval starts the wait anew, so a new tempo counts from the picture
    // now standing.
    connect(m_tempo, &QSlider::valueChanged, this, [this] { m_player.setInterval(Tempo()); });
    // The selection model exists only since setModel above. Another setModel would replace it, and
    // this connection would have to be made again.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                // Without the test of m_selecting, a row selected by Refresh would count as the
                // user's choice, stop the player and move away from what is shown.
                if (!m_selecting && current.isValid())
                    Selected(current);
            });
    connect(&m_player, &QTimer::timeout, this, [this] { Tick(); });
    // The slider got its value before valueChanged was connected, so the first interval has to be
    // set by hand.
    m_player.setInterval(Tempo());

    // The keys of the moves, from anywhere in the window while the panel is
    // shown.
    const std::pair<Qt::Key, void (CStepPanel::*)()> keys[] = {
        {Qt::Key_Home, &CStepPanel::ToStart},    {Qt::Key_Left, &CStepPanel::StepBack},
        {Qt::Key_Space, &CStepPanel::TogglePlaying}, {Qt::Key_Right, &CStepPanel::StepForward},
        {Qt::Key_End, &CStepPanel::BackToLive},
    };
    for (const auto& [key, move] : keys) {
        // The parent decides in which window the key is heard. It also owns the shortcut, which is
        // why the destructor has to remove it.
        auto* shortcut = new QShortcut(QKeySequence(key), parent != nullptr ? parent : this);
        shortcut->setContext(Qt::WindowShortcut);
        shortcut->setEnabled(false);
        // The member pointer is copied into the lambda, because the array it comes from is gone
        // when the constructor returns.
        connect(shortcut, &QShortcut::activated, this, [this, move = move] { (this->*move)(); });
        m_keys.push_back(shortcut);
    }
    // The signal also comes when the dock's tab goes behind another one. Then the keys are free
    // again for the rest of the window, and playing ends, since nobody could follow the text.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        for (const QPointer<QShortcut>& shortcut : m_keys) {
            if (shortcut != nullptr)
                shortcut->setEnabled(visible);
        }
        if (!visible)
            m_player.stop();
        EnableButtons();
    });
}

// Shortcuts owned by the parent would outlive the panel. One that went with its parent already has
// left a null QPointer, and deleting null does nothing.
CStepPanel::~CStepPanel()
{
    for (const QPointer<QShortcut>& shortcut : m_keys)
        delete shortcut.data();
}

// Undoes SliderOf: the sum of both ends less the slider's value. At the right end, kSlowest, this
// leaves kFastest milliseconds.
int CStepPanel::Tempo() const { return kSlowest + kFastest - m_tempo->value(); }

// A time out of range is brought to the nearer end before it is mirrored. The timer learns of it
// through the slider's valueChanged.
void CStepPanel::SetTempo(int milliseconds) { m_tempo->setValue(SliderOf(std::clamp(milliseconds, kFastest, kSlowest))); }

void CStepPanel::SetDocument(CMirvakDoc* document)
{
    m_document = document;
    m_model->SetDocument(document);
    m_historyBegan = document != nullptr ? document->HistoryBegan() : 0;
    // The operations already there count as seen, so the Refresh below does not take them for new
    // and open the last one.
    m_operationsSeen = document != nullptr ? document->OperationCount() : 0;
    // A move still waiting was meant for the former document; its timer still fires, but
    // ShowPending then finds nothing to do.
    m_pending = false;
    Refresh();
}

// A move on its way counts as done. Two steps forward before the event loop runs thus add up: the
// second starts from the first one's target, not from what the document still shows. A pending
// empty position means the live tree.
std::optional<StepPosition> CStepPanel::Current() const
{
    if (m_pending)
        return m_pendingPosition;
    return m_document != nullptr ? m_document->Shown() : std::nullopt;
}

void CStepPanel::Refresh()
{
    if (m_document == nullptr)
        return;
    m_model->Refresh();
    // Another history has begun. Counting from 0 makes its operations new, and a pending position
    // or a running player would still refer to the old one.
    if (m_historyBegan != m_document->HistoryBegan()) {
        m_historyBegan = m_document->HistoryBegan();
        m_operationsSeen = 0;
        m_pending = false;
        m_player.stop();
    }
    const std::size_t operations = m_document->OperationCount();
    const bool newOperation = operations > m_operationsSeen;
    // Stored even when the count has fallen: after going from 5 down to 4, the next operation
    // makes 5 again and is recognised as new.
    m_operationsSeen = operations;
    // Only the live tree follows a new operation; someone looking at an earlier step keeps that
    // place.
    if (newOperation && !m_document->Shown()) {
        // The newest operation opened, its last step selected: that step,
        // after it, is how the live tree now stands, with its pages marked.
        if (const std::optional<StepPosition> newest = m_document->NewestPicture()) {
            const QModelIndex step = m_model->StepIndex(newest->operation, newest->step);
            if (step.isValid()) {
                // setCurrentIndex sends currentChanged before it returns, so the flag must be up
                // around it. Otherwise Selected would leave the live tree for the picture before
                // this step.
                m_selecting = true;
                for (QModelIndex p = step.parent(); p.isValid(); p = p.parent())
                    m_list->expand(p);
                m_list->setCurrentIndex(step);
                m_list->scrollTo(step);
                m_selecting = false;
            }
        }
    }
    // The selection comes first, because ShowText describes the list's current row.
    SelectShown();
    ShowText();
    ShowStatus();
    EnableButtons();
}

// Called with a document set, as Refresh has checked. For the live tree the selection stays as it
// is.
void CStepPanel::SelectShown()
{
    const std::optional<StepPosition> shown = m_document->Shown();
    if (!shown)
        return;
    const QModelIndex step = m_model->StepIndex(shown->operation, shown->step);
    // The pictures before and after a step share one row, so going from one to the other neither
    // scrolls nor selects anew.
    if (!step.isValid() || step == m_list->currentIndex())
        return;
    m_selecting = true;
    for (QModelIndex p = step.parent(); p.isValid(); p = p.parent())
        m_list->expand(p);
    m_list->setCurrentIndex(step);
    m_list->scrollTo(step);
    m_selecting = false;
}

// The position must name a recorded step, since it indexes the steps directly. It counts from 0
// and the text from 1: step 0 of three reads "Schritt 1 von 3".
std::string CStepPanel::PositionText(StepPosition position)
{
    const TreeHistory::Operation op = m_document->OperationAt(position.operation);
    const auto steps = m_document->StepsOf(position.operation);
    return (position.after ? AfxTr("StepPanel", "%1 – Schritt %2 von %3: %4 (nachher)")
                           : AfxTr("StepPanel", "%1 – Schritt %2 von %3: %4 (vorher)"))
        .arg(OperationHeader(op.operation, op.key))
        .arg(position.step + 1)
        .arg(steps.size())
        .arg(StepName(steps[position.step].kind));
}

// Describes the list's current row, or introduces the panel while there are no entries. The
// document must not be null.
void CStepPanel::ShowText()
{
    if (m_document->Entries().empty()) {
        m_heading->setText(QCoreApplication::translate("StepPanel", "Noch keine Operation"));
        m_text->setHtml(Introduction(m_document->HalfPage()));
        return;
    }
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid()) {
        m_heading->clear();
        m_text->clear();
        return;
    }
    QString text;
    QString heading = current.data().toString();
    switch (m_model->KindOf(current)) {
    case CHistoryModel::Row::step: {
        const std::optional<StepPosition> shown = m_document->Shown();
        // While the live tree is shown, a selected step is described as "nachher", because the
        // live tree is how the newest step left it.
        const StepPosition position{*m_model->OperationOf(current), *m_model->StepOf(current),
                                    shown ? shown->after : true};
        heading = QString::fromStdString(PositionText(position));
        const auto steps = m_document->StepsOf(position.operation);
        text = QStringLiteral("<p>") + Escaped(StepSentence(steps[position.step])) + QStringLiteral("</p>");
        if (const std::string outcome = m_document->OutcomeOf(position); !outcome.empty())
            text += QStringLiteral("<p>") + Escaped(outcome) + QStringLiteral("</p>");
        break;
    }
    case CHistoryModel::Row::entry:
    case CHistoryModel::Row::operation: {
        // Every line below it: a search's comparisons, an operation's steps.
        const int rows = m_model->rowCount(current);
        // At most 50 lines are taken over: a row with 200 below it gives the first 50 paragraphs.
        for (int r = 0; r < rows && r < 50; ++r)
            text += QStringLiteral("<p>") + m_model->index(r, 0, current).data().toString().toHtmlEscaped() +
                    QStringLiteral("</p>");
        break;
    }
    case CHistoryModel::Row::line:
    case CHistoryModel::Row::note:
        // A single line says too little alone, so the row it belongs to becomes the heading.
        heading = current.parent().data().toString();
        text = QStringLiteral("<p>") + current.data().toString().toHtmlEscaped() + QStringLiteral("</p>");
        break;
    }
    m_heading->setText(heading);
    m_text->setHtml(text);
}

// A choice in the list ends playing. A step is shown from its picture before it; the other rows
// have no picture to move to and only change the text.
void CStepPanel::Selected(const QModelIndex& index)
{
    if (m_document == nullptr)
        return;
    m_player.stop();
    if (m_model->KindOf(index) == CHistoryModel::Row::step)
        MoveTo(StepPosition{*m_model->OperationOf(index), *m_model->StepOf(index), false});
    else
        ShowText();
}

// The document is told from the event loop, not from here, since Selected runs inside the list's
// own selection signal. Calls made before the timer fires only replace the position: after three
// quick moves the document shows one picture, the last.
void CStepPanel::MoveTo(std::optional<StepPosition> position)
{
    m_pendingPosition = position;
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] { ShowPending(); });
}

void CStepPanel::ShowPending()
{
    if (!m_pending || m_document == nullptr)
        return;
    // Cleared before the document is told, so that Current() asks the document again if the call
    // leads to a refresh.
    m_pending = false;
    if (m_pendingPosition)
        m_document->Show(*m_pendingPosition);
    else
        m_document->ShowLive();
}

void CStepPanel::ToStart()
{
    if (m_document == nullptr)
        return;
    // The player is left running and goes on from the first picture.
    if (const std::optional<StepPosition> first = m_document->FirstPicture())
        MoveTo(first);
}

void CStepPanel::StepBack()
{
    if (m_document == nullptr)
        return;
    const std::optional<StepPosition> current = Current();
    // From the live tree, which the newest step left as it is, to that
    // step before it.
    const std::optional<StepPosition> from = current ? current : m_document->NewestPicture();
    if (!from)
        return;
    // At the first picture there is no previous one, and nothing moves.
    if (const std::optional<StepPosition> previous = m_document->PreviousPicture(*from))
        MoveTo(previous);
}

void CStepPanel::StepForward()
{
    if (m_document == nullptr)
        return;
    const std::optional<StepPosition> current = Current();
    if (!current)
        return;
    // From the newest step's picture before it, the next is the newest picture. The move then goes
    // to the live tree instead, which also ends playing.
    const std::optional<StepPosition> next = m_document->NextPicture(*current);
    // The newest step after it is how the live tree stands.
    if (!next || next == m_document->NewestPicture())
        MoveTo(std::nullopt);
    else
        MoveTo(next);
}

// Playing needs no stop here: the next Tick finds no current picture and stops the player.
void CStepPanel::BackToLive()
{
    if (m_document != nullptr)
        MoveTo(std::nullopt);
}

void CStepPanel::StandAtNewestEntry()
{
    m_player.stop();
    if (m_document == nullptr || m_document->OperationCount() == 0)
        return;
    const std::vector<HistoryEntry>& entries = m_document->Entries();
    // From the newest entry back, past those without operations, to the picture before the entry's
    // first step. The decrement stands in the condition because the index is unsigned: three
    // entries give 2, 1, 0.
    for (std::size_t e = entries.size(); e-- > 0;) {
        if (entries[e].operationCount > 0) {
            MoveTo(StepPosition{entries[e].firstOperation, 0, false});
            return;
        }
    }
}

void CStepPanel::TogglePlaying()
{
    if (m_document == nullptr)
        return;
    if (m_player.isActive()) {
        m_player.stop();
    } else {
        // From the live tree, playing begins with the newest entry that has operations. This call
        // stops the player, so it has to come before start. Its move is pending at once, and
        // EnableButtons below already counts it.
        if (!Current())
            StandAtNewestEntry();
        // The first tick comes after a full interval, so the first picture stands as long as the
        // others.
        if (m_document->OperationCount() > 0)
            m_player.start(Tempo());
    }
    EnableButtons();
}

// One picture further for each timeout. The first test catches a return to the live tree since the
// last tick.
void CStepPanel::Tick()
{
    if (!Current()) {
        m_player.stop();
        EnableButtons();
        return;
    }
    StepForward();
    // Current() already knows the move just made, so on reaching the live tree the player stops in
    // this tick and not one interval later.
    if (!Current()) {
        m_player.stop();
        EnableButtons();
    }
}

void CStepPanel::EnableButtons()
{
    if (m_document == nullptr)
        return;
    const bool any = m_document->OperationCount() > 0;
    const std::optional<StepPosition> current = Current();
    m_start->setEnabled(any);
    // From the live tree there is a way back as soon as an operation exists; from a picture, only
    // if another precedes it.
    m_back->setEnabled(any && (!current || m_document->PreviousPicture(*current).has_value()));
    m_forward->setEnabled(current.has_value());
    m_live->setEnabled(current.has_value() || m_document->Picture() != nullptr);
    m_play->setEnabled(any);
    m_play->setText(m_player.isActive() ? QCoreApplication::translate("StepPanel", "Anhalten") : QCoreApplication::translate("StepPanel", "Abspielen"));
}

// Writes to the frame's first status pane, if there is such a bar with a pane. The idle text is
// put back only after the panel itself has written there, so other messages are left alone.
void CStepPanel::ShowStatus()
{
    CFrameWnd* frame = m_view != nullptr ? m_view->GetParentFrame() : nullptr;
    auto* bar = frame != nullptr ? dynamic_cast<CStatusBar*>(frame->GetControlBar(AFX_IDW_STATUS_BAR)) : nullptr;
    if (bar == nullptr || bar->GetCount() == 0)
        return;
    if (const std::optional<StepPosition> shown = m_document->Shown()) {
        bar->SetPaneText(0, PositionText(*shown));
        m_statusWritten = true;
    } else if (m_statusWritten) {
        bar->SetPaneText(0, AfxLoadString(AFX_IDS_IDLEMESSAGE));
        m_statusWritten = false;
    }
}
