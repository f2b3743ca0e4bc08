// CWnd: a window of the framework, over a Qt widget.
//
// Each kind of window makes its own widget (CreateWidget); the widget
// forwards its events to the CWnd, which dispatches window messages through
// its message map (WM_SIZE to an ON_WM_SIZE handler, and so on). The widget
// belongs to its CWnd, which deletes it; the CWnd belongs to whoever made
// it.
#pragma once

#include <QPointer>
#include <QWidget>

#include <string>

#include "framework/core/CmdTarget.h"
#include "framework/core/Types.h"

class QDialog;
class CDocTemplate;
class CDocument;
class CFrameWnd;

// What the framework hands a frame when it creates it for a document.
struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;  // the view to make in the frame
    CDocument* m_pCurrentDoc = nullptr;              // the document the view shows
    CDocTemplate* m_pNewDocTemplate = nullptr;       // the template making the frame
};

// The creation parameters of a window.
struct CREATESTRUCT {
    CCreateContext* lpCreateParams = nullptr;
    unsigned style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;  // 0: the framework's default size
    int cy = 0;
    std::string lpszName;
};

// Window styles the framework knows.
inline constexpr unsigned WS_CHILD = 0x40000000;
inline constexpr unsigned WS_VISIBLE = 0x10000000;
inline constexpr unsigned WS_OVERLAPPEDWINDOW = 0x00CF0000;
inline constexpr unsigned FWS_ADDTOTITLE = 0x00008000;

// The kinds of WM_SIZE.
inline constexpr unsigned SIZE_RESTORED = 0;

// Keys held with a mouse message.
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The widget; null before the window is created and after it is gone.
    QWidget* GetSafeHwnd() const { return m_hWnd; }
    // The CWnd of a widget made by the framework, or null.
    static CWnd* FromHandle(const QWidget* widget);

    virtual bool PreCreateWindow(CREATESTRUCT& cs);

    // The client area: (0, 0) to its width and height.
    void GetClientRect(CRect* rect) const;
    void Invalidate(bool erase = true);
    void InvalidateRect(const CRect* rect, bool erase = true);
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void ShowWindow(bool show);
    // Whether the window takes input; a disabled one is greyed.
    void EnableWindow(bool enable = true);
    void UpdateWindow();
    virtual void DestroyWindow();

    // The frame the window lies in, or null.
    CFrameWnd* GetParentFrame() const;

    // Window messages, from the widget: true when the message map has a
    // handler, which then ran.
    bool SendSize(unsigned type, int cx, int cy);

    // WM_SIZE without a handler of the class's own does nothing.
    void OnSize(unsigned type, int cx, int cy);

protected:
    // The widget whose area is the client area; a scroll view's viewport.
    virtual QWidget* ClientWidget() const { return m_hWnd; }

    // Makes `widget` this window's widget.
    void Attach(QWidget* widget);

    QPointer<QWidget> m_hWnd;  // the widget, deleted with the CWnd; null once Qt has deleted it
};

// Runs a modal dialog to its end and gives the activation back to the window
// it belongs to, as the platform does when a modal dialog closes (without a
// window manager nobody else would). Returns the dialog's result.
int AfxRunModal(QDialog& dialog);
