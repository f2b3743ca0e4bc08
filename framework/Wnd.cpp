/*
 * Links each CWnd with its Qt widget in both directions: m_hWnd points to the widget and turns
 * null when Qt deletes it, and a property on the widget leads back to the CWnd. FromHandle reads
 * that property, and GetParentFrame uses it to climb from widget to widget. Calls that change or
 * read the window test the widget first, so they do nothing, or give an empty result, before
 * creation and after deletion.
 */
#include "framework/Wnd.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

#include "framework/FrameWnd.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

const char* const kOwnerProperty = "mirvakCWnd";

}  // namespace

CWnd::~CWnd()
{
    if (m_hWnd != nullptr) {
        // Removed first, so that nothing running while the widget is destroyed can reach this
        // half-destroyed CWnd through FromHandle.
        m_hWnd->setProperty(kOwnerProperty, QVariant());
        delete m_hWnd.data();
    }
}

CWnd* CWnd::FromHandle(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    // A widget without the property yields an invalid QVariant, and so null.
    return static_cast<CWnd*>(widget->property(kOwnerProperty).value<void*>());
}

void CWnd::Attach(QWidget* widget)
{
    m_hWnd = widget;
    // Stored as void* from a CWnd*, the very type FromHandle casts back to; a pointer to a derived
    // class with several bases could differ. The widget must not be null.
    widget->setProperty(kOwnerProperty, QVariant::fromValue(static_cast<void*>(this)));
}

bool CWnd::PreCreateWindow(CREATESTRUCT&) { return true; }

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = CRect{};
    if (const QWidget* client = ClientWidget()) {
        rect->right = client->width();
        rect->bottom = client->height();
    }
}

void CWnd::Invalidate(bool erase) { InvalidateRect(nullptr, erase); }

void CWnd::InvalidateRect(const CRect* rect, bool)
{
    QWidget* client = ClientWidget();
    if (client == nullptr)
        return;
    // update() only schedules the painting, and Qt merges several requests into one; UpdateWindow
    // paints at once.
    if (rect == nullptr)
        client->update();
    else
        client->update(QRect(rect->left, rect->top, rect->Width(), rect->Height()));
}

void CWnd::SetWindowText(const std::string& text)
{
    const QString s = QString::fromStdString(text);
    // The text goes where the widget shows it: a label, an edit field or a button; for other
    // widgets it is the window title. GetWindowText tests in the same order.
    if (auto* label = qobject_cast<QLabel*>(m_hWnd.data()))
        label->setText(s);
    else if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd.data()))
        edit->setText(s);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd.data()))
        button->setText(s);
    else if (m_hWnd != nullptr)
        m_hWnd->setWindowTitle(s);
}

std::string CWnd::GetWindowText() const
{
    if (auto* label = qobject_cast<QLabel*>(m_hWnd.data()))
        return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(m_hWnd.data()))
        return edit->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd.data()))
        return button->text().toStdString();
    return m_hWnd != nullptr ? m_hWnd->windowTitle().toStdString() : std::string();
}

void CWnd::ShowWindow(bool show)
{
    if (m_hWnd != nullptr)
        m_hWnd->setVisible(show);
}

void CWnd::EnableWindow(bool enable)
{
    if (m_hWnd != nullptr)
        m_hWnd->setEnabled(enable);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd != nullptr)
        m_hWnd->repaint();
}

void CWnd::DestroyWindow()
{
    if (m_hWnd != nullptr) {
        QWidget* widget = m_hWnd;
        widget->hide();
        // Deleted later from the event loop, so a handler of this very widget may call
        // DestroyWindow. Until then m_hWnd stays set; the CWnd itself lives on.
        widget->deleteLater();
    }
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame asking for its own frame does not get itself.
    for (QWidget* w = m_hWnd != nullptr ? m_hWnd->parentWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandle(w)))
            return frame;
    }
    return nullptr;
}

bool CWnd::SendSize(unsigned type, int cx, int cy)
{
    const AFX_MSGMAP_ENTRY* entry = FindEntry(AfxSig::size, 0);
    if (entry == nullptr)
        return false;
    AfxSizeArgs args{type, cx, cy};
    entry->pfn(*this, &args);
    return true;
}

void CWnd::OnSize(unsigned, int, int) {}

int AfxRunModal(QDialog& dialog)
{
    // Guarded, as the owner may be deleted while the dialog runs its own event loop.
    const QPointer<QWidget> owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    const int result = dialog.exec();
    if (owner != nullptr && owner->isVisible())
        owner->activateWindow();
    return result;
}
