#include "app/MirvakApp.h"

#include "app/AboutDialog.h"
#include "app/MainFrm.h"
#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "framework/SingleDocTemplate.h"
#include "res/Resource.h"

BEGIN_MESSAGE_MAP(CMirvakApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CMirvakApp::OnAbout)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

bool CMirvakApp::InitInstance()
{
    Enable3dControls();
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMirvakDoc), RUNTIME_CLASS(CMainFrame),
                                          m_pViewClass));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    return ProcessShellCommand(commandLine);
}

void CMirvakApp::OnAbout()
{
    CAboutDialog about;
    about.DoModal();
}
