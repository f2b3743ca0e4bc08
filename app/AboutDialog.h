// The about box.
#pragma once

#include "framework/Dialog.h"

// Dialog that adds a constructor and its own data exchange to CDialog.
class CAboutDialog : public CDialog {
public:
    CAboutDialog();
    ~CAboutDialog() override = default;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
