// The application: starts the program with its one document template, for
// the document, the main frame and a view of the class it is given.
#pragma once

#include "framework/WinApp.h"

class CMirvakApp : public CWinApp {
    DECLARE_MESSAGE_MAP()

public:
    // The documents are shown in views of `viewClass`.
    explicit CMirvakApp(const CRuntimeClass* viewClass) : m_pViewClass(viewClass) {}
    ~CMirvakApp() override = default;

    bool InitInstance() override;

    // Shows the about box.
    void OnAbout();

private:
    const CRuntimeClass* m_pViewClass;  // the class of the document's view
};
