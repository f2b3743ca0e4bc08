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

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/Wnd.h"

class CDialog;
struct DialogResource;

// Thrown by CDataExchange::Fail: the user has been told, nothing more to say.
class CUserException {};

// One exchange of data between a dialog's members and its controls.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

    // The control `id`, which later validation failures point to; an edit
    // control gets its text selected then.
    QWidget* PrepareCtrl(int id);
    QWidget* PrepareEditCtrl(int id);
    // Ends a failed save: the last prepared control gets the focus (an edit
    // control with its text selected), and the exchange stops with
    // CUserException.
    [[noreturn]] void Fail();
    // Fail, after telling the user `message` (with the exclamation icon).
    [[noreturn]] void Refuse(const std::string& message);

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

// Exchanges a whole number of 0 to 4294967295 with edit control `id`:
// loading shows it in decimal; saving takes the digits typed, with spaces
// around them. Anything else, an empty field included, or a number beyond
// 4294967295 is refused with `refusal`, or with a message naming those
// bounds.
void DDX_Text(CDataExchange* pDX, int id, std::uint32_t& value, const char* refusal = nullptr);
// The same for a number that may be left out: an empty field is none, and
// none shows as an empty field.
void DDX_Text(CDataExchange* pDX, int id, std::optional<std::uint32_t>& value, const char* refusal = nullptr);

// Saving: refuses a value outside `minValue`..`maxValue` with `refusal`, or
// with a message that names both bounds. Loading: no check.
void DDV_MinMaxUInt(CDataExchange* pDX, std::uint32_t value, std::uint32_t minValue, std::uint32_t maxValue,
                    const char* refusal = nullptr);

// Exchanges the chosen item of drop-down list `id`, counted from 0: loading
// chooses item `index`; saving takes the chosen one's, -1 for none.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);

// Messages for SendDlgItemMessage: list boxes, and edit controls' cue.
inline constexpr unsigned LB_ADDSTRING = 0x0180;
inline constexpr unsigned LB_GETCOUNT = 0x018B;
inline constexpr unsigned EM_SETCUEBANNER = 0x1501;
inline constexpr unsigned CB_GETCURSEL = 0x0147;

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
    // A message to control `id`. To a list box: LB_ADDSTRING appends the
    // text `lParam` points to (UTF-8) and returns its index; LB_GETCOUNT
    // returns the number of lines. To an edit control: EM_SETCUEBANNER shows
    // the text `lParam` points to, greyed, while the field is empty, and
    // returns 1. To a drop-down list: CB_GETCURSEL returns the chosen item,
    // counted from 0. -1 when the control is of another kind.
    long SendDlgItemMessage(int id, unsigned message, unsigned long wParam, const void* lParam) const;
    QWidget* GetDlgItemWidget(int id) const;

protected:
    unsigned m_nIDTemplate;   // the dialog template
    CWnd* m_pParentWnd;       // the owner; null: the main window

private:
    void Build(const DialogResource& resource);

    std::map<int, std::unique_ptr<CWnd>> m_items;  // the controls by id, while the dialog runs
};
