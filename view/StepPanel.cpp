#include "view/StepPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <string>

#include "app/MirvakDoc.h"
#include "framework/ControlBar.h"
#include "framework/FrameWnd.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Resources.h"
#include "tree/StepTexts.h"
#include "view/MirvakView.h"

namespace {

enum ItemKind { kEntryItem, kOperationItem, kStepItem, kLineItem };
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kFilledRole = Qt::UserRole + 2;

QTreeWidgetItem* MakeItem(const std::string& text, ItemKind kind, std::size_t index, bool hasChildren)
{
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(text)});
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kIndexRole, static_cast<qulonglong>(index));
    item->setData(0, kFilledRole, !hasChildren);
    item->setToolTip(0, QString::fromStdString(text));
    if (hasChildren)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

std::size_t IndexOf(const QTreeWidgetItem* item) { return static_cast<std::size_t>(item->data(0, kIndexRole).toULongLong()); }
int KindOf(const QTreeWidgetItem* item) { return item->data(0, kKindRole).toInt(); }

std::string StepText(const TreeStep<std::uint16_t>& step)
{
    return std::string(StepName(step.kind)) + ": " + StepSentence(step);
}

}  // namespace

CStepPanel::CStepPanel(CMirvakView* view, QWidget* parent) : QDockWidget(QStringLiteral("Protokoll"), parent), m_view(view)
{
    setObjectName(QString::fromLatin1(kObjectName));
    setAllowedAreas(Qt::AllDockWidgetAreas);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("stepList"));
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(1);
    m_list->setWordWrap(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_list->installEventFilter(this);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    m_back = new QPushButton(QStringLiteral("Zurück"), body);
    m_forward = new QPushButton(QStringLiteral("Weiter"), body);
    m_live = new QPushButton(QStringLiteral("Aktuell"), body);
    for (QPushButton* b : {m_back, m_forward, m_live}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    setWidget(body);
    setMinimumWidth(260);

    connect(m_back, &QPushButton::clicked, this, [this] { StepBack(); });
    connect(m_forward, &QPushButton::clicked, this, [this] { StepForward(); });
    connect(m_live, &QPushButton::clicked, this, [this] { BackToLive(); });
    connect(m_list, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { Populate(item); });
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item, QTreeWidgetItem*) {
        if (!m_selecting && item != nullptr)
            Selected(item);
    });
}

CStepPanel::~CStepPanel() = default;

void CStepPanel::SetDocument(CMirvakDoc* document)
{
    m_document = document;
    m_list->clear();
    m_entriesShown = 0;
    Refresh();
}

void CStepPanel::Refresh()
{
    if (m_document == nullptr)
        return;
    const std::vector<HistoryEntry>& history = m_document->History();
    // A history begun afresh (New, Open) is listed afresh.
    if (m_historyBegan != m_document->HistoryBegan() || history.size() < m_entriesShown) {
        m_list->clear();
        m_entriesShown = 0;
        m_historyBegan = m_document->HistoryBegan();
    }
    // The last entry may have grown (a batch) since its item was made.
    if (m_entriesShown > 0) {
        delete m_list->takeTopLevelItem(static_cast<int>(m_entriesShown - 1));
        --m_entriesShown;
    }
    QList<QTreeWidgetItem*> added;
    for (std::size_t i = m_entriesShown; i < history.size(); ++i) {
        const HistoryEntry& e = history[i];
        bool hasChildren = !e.lines.empty();
        if (e.operationCount > 0)
            hasChildren = true;
        added.push_back(MakeItem(e.title, kEntryItem, i, hasChildren));
    }
    m_list->addTopLevelItems(added);
    m_entriesShown = history.size();
    if (!added.isEmpty() && m_document->ShownStep() == CMirvakDoc::kLive) {
        m_selecting = true;
        m_list->scrollToItem(added.back());
        m_selecting = false;
    }

    const std::size_t shown = m_document->ShownStep();
    const std::size_t steps = m_document->StepCount();
    m_back->setEnabled(steps > 0 && shown != 0);
    m_forward->setEnabled(shown != CMirvakDoc::kLive);
    m_live->setEnabled(shown != CMirvakDoc::kLive || m_document->Picture() != nullptr);
    SelectShownStep();
    ShowStatus();
}

void CStepPanel::Populate(QTreeWidgetItem* item)
{
    if (m_document == nullptr || item->data(0, kFilledRole).toBool())
        return;
    item->setData(0, kFilledRole, true);
    const auto& recorder = m_document->Recorded();
    const auto stepsOf = [&](std::size_t op, QList<QTreeWidgetItem*>& into) {
        const std::size_t first = recorder.operations[op].firstStep;
        const auto steps = recorder.StepsOf(op);
        for (std::size_t s = 0; s < steps.size(); ++s)
            into.push_back(MakeItem(StepText(steps[s]), kStepItem, first + s, false));
    };
    QList<QTreeWidgetItem*> children;
    if (KindOf(item) == kEntryItem) {
        const HistoryEntry& e = m_document->History()[IndexOf(item)];
        for (const std::string& line : e.lines)
            children.push_back(MakeItem(line, kLineItem, 0, false));
        if (e.kind == HistoryEntry::Kind::Batch) {
            for (std::size_t op = e.firstOperation; op < e.firstOperation + e.operationCount; ++op) {
                const auto& o = recorder.operations[op];
                children.push_back(MakeItem(OperationHeader(o.operation, o.key), kOperationItem, op, true));
            }
        } else if (e.operationCount > 0) {
            stepsOf(e.firstOperation, children);
        }
    } else if (KindOf(item) == kOperationItem) {
        stepsOf(IndexOf(item), children);
    }
    item->addChildren(children);
}

QTreeWidgetItem* CStepPanel::ItemOfStep(std::size_t step)
{
    const std::size_t op = m_document->OperationOfStep(step);
    const std::size_t entry = m_document->EntryOfOperation(op);
    QTreeWidgetItem* item = m_list->topLevelItem(static_cast<int>(entry));
    if (item == nullptr)
        return nullptr;
    Populate(item);
    const HistoryEntry& e = m_document->History()[entry];
    if (e.kind == HistoryEntry::Kind::Batch) {
        QTreeWidgetItem* opItem = item->child(static_cast<int>(e.lines.size() + (op - e.firstOperation)));
        if (opItem == nullptr)
            return nullptr;
        Populate(opItem);
        item = opItem;
    }
    const std::size_t first = m_document->Recorded().operations[op].firstStep;
    return item->child(static_cast<int>(step - first));
}

void CStepPanel::SelectShownStep()
{
    const std::size_t shown = m_document->ShownStep();
    if (shown == CMirvakDoc::kLive) {
        if (m_list->currentItem() != nullptr && KindOf(m_list->currentItem()) == kStepItem) {
            m_selecting = true;
            m_list->setCurrentItem(nullptr);
            m_selecting = false;
        }
        return;
    }
    QTreeWidgetItem* item = ItemOfStep(shown);
    if (item == nullptr || item == m_list->currentItem())
        return;
    m_selecting = true;
    for (QTreeWidgetItem* p = item->parent(); p != nullptr; p = p->parent())
        p->setExpanded(true);
    m_list->setCurrentItem(item);
    m_list->scrollToItem(item);
    m_selecting = false;
}

void CStepPanel::Selected(QTreeWidgetItem* item)
{
    if (m_document == nullptr)
        return;
    if (KindOf(item) == kStepItem)
        m_document->ShowStep(IndexOf(item));
}

void CStepPanel::StepBack()
{
    if (m_document == nullptr || m_document->StepCount() == 0)
        return;
    const std::size_t shown = m_document->ShownStep();
    if (shown == CMirvakDoc::kLive)
        m_document->ShowStep(m_document->StepCount() - 1);
    else if (shown > 0)
        m_document->ShowStep(shown - 1);
}

void CStepPanel::StepForward()
{
    if (m_document == nullptr)
        return;
    const std::size_t shown = m_document->ShownStep();
    if (shown == CMirvakDoc::kLive)
        return;
    m_document->ShowStep(shown + 1 < m_document->StepCount() ? shown + 1 : CMirvakDoc::kLive);
}

void CStepPanel::BackToLive()
{
    if (m_document != nullptr)
        m_document->ShowLive();
}

void CStepPanel::ShowStatus()
{
    CFrameWnd* frame = m_view != nullptr ? m_view->GetParentFrame() : nullptr;
    auto* bar = frame != nullptr ? dynamic_cast<CStatusBar*>(frame->GetControlBar(AFX_IDW_STATUS_BAR)) : nullptr;
    if (bar == nullptr || bar->GetCount() == 0)
        return;
    const std::size_t shown = m_document->ShownStep();
    if (shown != CMirvakDoc::kLive) {
        const auto& step = m_document->Recorded().steps[shown];
        bar->SetPaneText(0, "Schritt " + std::to_string(shown + 1) + " von " + std::to_string(m_document->StepCount()) +
                                ": " + std::string(StepName(step.kind)));
        m_statusWritten = true;
    } else if (m_statusWritten) {
        bar->SetPaneText(0, AfxLoadString(AFX_IDS_IDLEMESSAGE));
        m_statusWritten = false;
    }
}

bool CStepPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Left:
                StepBack();
                return true;
            case Qt::Key_Right:
                StepForward();
                return true;
            case Qt::Key_End:
                BackToLive();
                return true;
            default:
                break;
            }
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
