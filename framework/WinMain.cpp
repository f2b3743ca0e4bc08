// The framework's start and its main routine.
#include "framework/WinApp.h"

#include <QApplication>

#include "framework/QtUserPrompts.h"
#include "framework/Translation.h"
#include "framework/core/AfxRes.h"
#include "framework/core/Resources.h"
#include "framework/core/UserPrompts.h"

void AfxWinInit(int argc, char** argv, CUserPrompts* prompts)
{
    AfxInstallTexts();
    // Static, because AfxSetUserPrompts gets its address and the prompts are used long after this
    // function returns.
    static QtUserPrompts dialogs;
    AfxSetUserPrompts(prompts != nullptr ? prompts : &dialogs);

    if (CWinApp* app = AfxGetApp()) {
        app->m_arguments.assign(argv, argv + argc);
        // A name given to the constructor wins over the string table.
        if (app->m_pszAppName.empty())
            app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
}

int AfxWinMain(int argc, char** argv, CUserPrompts* prompts)
{
    // Qt takes argc by reference and removes the options it knows, so m_arguments receives only
    // what is left.
    QApplication qtApp(argc, argv);
    AfxWinInit(argc, argv, prompts);
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (!app->InitInstance()) {
        // ExitInstance runs even when InitInstance declines; only the event loop is skipped.
        const int code = app->ExitInstance();
        AfxSetUserPrompts(nullptr);
        return code;
    }
    QApplication::exec();
    const int code = app->ExitInstance();
    AfxSetUserPrompts(nullptr);
    return code;
}
