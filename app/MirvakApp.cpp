/*
 * Starts the application and keeps two choices in its profile, the half-page size and the
 * language. InitInstance registers the document template, lets the command line open or create the
 * document, and then gives that document the saved size. The language commands write the choice
 * for the next start, and their update handlers tick the menu item by that same choice, not by the
 * language now running.
 */
#include "app/MirvakApp.h"

#include <QSettings>

#include "app/AboutDialog.h"
#include "app/MainFrm.h"
#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "framework/FrameWnd.h"
#include "framework/SingleDocTemplate.h"
#include "framework/Translation.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "res/Resource.h"

BEGIN_MESSAGE_MAP(CMirvakApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CMirvakApp::OnAbout)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_LANGUAGE_GERMAN, &CMirvakApp::OnLanguageGerman)
    ON_COMMAND(ID_LANGUAGE_ENGLISH, &CMirvakApp::OnLanguageEnglish)
    ON_UPDATE_COMMAND_UI(ID_LANGUAGE_GERMAN, &CMirvakApp::OnUpdateLanguageGerman)
    ON_UPDATE_COMMAND_UI(ID_LANGUAGE_ENGLISH, &CMirvakApp::OnUpdateLanguageEnglish)
END_MESSAGE_MAP()

bool CMirvakApp::InitInstance()
{
    Enable3dControls();
    LoadStdProfileSettings(4);
    // Registered before the command line is processed, which needs the template to make a document
    // and its window.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMirvakDoc), RUNTIME_CLASS(CMainFrame),
                                          m_pViewClass));
    CCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    if (!ProcessShellCommand(commandLine))
        return false;
    // The tree as the user chose it last, a file opened at the start built
    // at that size as well.
    const auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    // Only now is there a document to set the size on. Without a frame, or with a document of
    // another class, the step is left out.
    if (auto* document = frame != nullptr ? dynamic_cast<CMirvakDoc*>(frame->GetActiveDocument()) : nullptr)
        document->BeginAtHalfPage(SavedHalfPage());
    return true;
}

namespace {

const char* const kHalfPageSetting = "Baum/HalbeSeitengroesse";

}  // namespace

int CMirvakApp::SavedHalfPage()
{
    // Without an application object there is no profile to read.
    if (AfxGetApp() == nullptr)
        return 2;
    // Text that is no number becomes 0 here, which the range test below turns into 2.
    const int n = AfxGetApp()->Profile()->value(QString::fromLatin1(kHalfPageSetting), 2).toInt();
    return n >= AnyTree::kLeastHalfPage && n <= AnyTree::kMostHalfPage ? n : 2;
}

void CMirvakApp::SaveHalfPage(int n)
{
    if (AfxGetApp() != nullptr)
        AfxGetApp()->Profile()->setValue(QString::fromLatin1(kHalfPageSetting), n);
}

void CMirvakApp::OnAbout()
{
    CAboutDialog about;
    about.DoModal();
}

std::string CMirvakApp::NextLanguage()
{
    // Any other value, such as none kept yet, falls back to the running language, so one of the
    // two menu items can always be ticked.
    const std::string kept = AfxGetProfileLanguage();
    return kept == "de" || kept == "en" ? kept : AfxGetLanguage();
}

void CMirvakApp::ChooseLanguage(const std::string& language)
{
    // Written even when it is the running language, as it may take back an earlier choice: running
    // in "de", choosing "en" and then "de" leaves "de" in the profile, and the second choice shows
    // no note.
    AfxWriteProfileLanguage(language);
    if (language == AfxGetLanguage())
        return;
    // In both languages: whoever chose the other one may not read this one.
    AfxMessageBox(AfxTr("Language", "Die Texte wechseln beim nächsten Start von Mirvak die Sprache.\n"
                                    "The texts change their language the next time Mirvak starts."),
                  MB_OK | MB_ICONINFORMATION);
}

void CMirvakApp::OnLanguageGerman() { ChooseLanguage("de"); }

void CMirvakApp::OnLanguageEnglish() { ChooseLanguage("en"); }

void CMirvakApp::OnUpdateLanguageGerman(CCmdUI* ui) { ui->SetCheck(NextLanguage() == "de" ? 1 : 0); }

void CMirvakApp::OnUpdateLanguageEnglish(CCmdUI* ui) { ui->SetCheck(NextLanguage() == "en" ? 1 : 0); }
