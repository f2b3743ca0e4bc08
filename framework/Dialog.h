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

// Thrown by CDataExchange::Fail: the user has been told, nothing more to say.
class CUserException {};

// One exchange of data between a dialog's members and its controls.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // The edit control `id`, which later validation failures point to.
    QWidget* PrepareEditCtrl(int id);
    // Ends a failed save: the last prepared control gets the focus with its
    // text selected, and the exchange stops with CUserException.
    [[noreturn]] void Fail();

    CDialog* m_pDlgWnd;        // the dialog
    bool m_bSaveAndValidate;   // true: from the controls into the members, checked
    int m_idLastControl = 0;   // the control that the last exchange used
};

// Exchanges an integer with edit control `id`: loading shows it in decimal;
// saving reads the text as a decimal integer and refuses anything else, an
// empty field included, with a message.
void DDX_Text(CDataExchange* pDX, int id, int& value);

// Saving: refuses a value outside `minValue`..`maxValue` with a message that
// names both bounds. Loading: no check.
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);

// List box messages for SendMessage.
inline constexpr unsigned LB_ADDSTRING = 0x0180;
inline constexpr unsigned LB_GETCOUNT = 0x018B;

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
    // A list box message to control `id`: LB_ADDSTRING appends the text
    // `lParam` points to (UTF-8) and returns its index; LB_GETCOUNT returns
    // the number of lines. -1 when the control is no list box.
    long SendDlgItemMessage(int id, unsigned message, unsigned long wParam, const void* lParam) const;
    QWidget* GetDlgItemWidget(int id) const;

protected:
    unsigned m_nIDTemplate;   // the dialog template
    CWnd* m_pParentWnd;       // the owner; null: the main window

private:
    void Build(const DialogResource& resource);

    std::map<int, std::unique_ptr<CWnd>> m_items;  // the controls by id, while the dialog runs
};
