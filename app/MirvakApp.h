// The application: starts the program with its one document template.
#pragma once

#include "framework/WinApp.h"

class CMirvakApp : public CWinApp {
    DECLARE_MESSAGE_MAP()

public:
    CMirvakApp() = default;
    ~CMirvakApp() override = default;

    bool InitInstance() override;

    // Shows the about box.
    void OnAbout();
};
