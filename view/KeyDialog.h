// The key dialog: asks for one key, 0 to 65535, to insert or to delete.
#pragma once

#include "framework/Dialog.h"

class CKeyDialog : public CDialog {
public:
    // `insertMode` nonzero: the dialog serves insertion, zero: deletion.
    explicit CKeyDialog(int insertMode, CWnd* parent = nullptr);
    ~CKeyDialog() override = default;

    bool OnInitDialog() override;

    int m_key;         // the key typed; 0 when the dialog opens, 0..65535 after OK
    int m_insertMode;  // nonzero: insertion (the template's caption); zero: deletion

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
