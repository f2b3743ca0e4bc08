// CDialog: a modal dialog built from a dialog template of the resources.
//
// DoModal lays the template out (dialog units turned into pixels from the
// dialog's font, as the platform does), calls OnInitDialog (which loads the
// controls through DoDataExchange), and runs the dialog until OnOK or
// OnCancel ends it. The OK button (id 1) and Enter on the default button
// call OnOK, which saves and validates the controls' data and ends the
// dialog with IDOK only when that succeeded; Cancel (id 2), Escape and the
// close box call OnCancel, which ends it with IDCANCEL.
#pragma once

#include <map>
#include <memory>

#include "framework/Wnd.h"

class CDialog;
struct DialogResource;

// One exchange of data between a dialog's members and its controls.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    CDialog* m_pDlgWnd;        // the dialog
    bool m_bSaveAndValidate;   // true: from the controls into the members, checked
};

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)

public:
    explicit CDialog(unsigned idTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog; IDOK or IDCANCEL, or -1 when it could not be made.
    virtual int DoModal();
    // The controls are made: loads their data. True lets the framework put
    // the focus on the first control with a tab stop.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);

    // Exchanges the data in one direction; false when saving failed its
    // validation.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(CDataExchange* pDX);

    // The control with that id, while the dialog runs; null otherwise.
    CWnd* GetDlgItem(int id) const;
    QWidget* GetDlgItemWidget(int id) const;

protected:
    unsigned m_nIDTemplate;   // the dialog template
    CWnd* m_pParentWnd;       // the owner; null: the main window

private:
    void Build(const DialogResource& resource);

    std::map<int, std::unique_ptr<CWnd>> m_items;  // the controls by id, while the dialog runs
};
