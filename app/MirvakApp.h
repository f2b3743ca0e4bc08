// The application: starts the program with its one document template, for
// the document, the main frame and a view of the class it is given.
#pragma once

#include <string>

#include "framework/WinApp.h"

class CMirvakApp : public CWinApp {
    DECLARE_MESSAGE_MAP()

public:
    // The documents are shown in views of `viewClass`.
    explicit CMirvakApp(const CRuntimeClass* viewClass) : m_pViewClass(viewClass) {}
    ~CMirvakApp() override = default;

    // Starts the window; its document's tree begins at the half-page size
    // chosen last (SavedHalfPage).
    bool InitInstance() override;

    // The half-page size last chosen in the window's dialog, kept in the
    // profile for the next start; 2 when none was (or the profile holds no
    // size of 1 to 4).
    static int SavedHalfPage();
    static void SaveHalfPage(int n);

    // Shows the about box.
    void OnAbout();
    // The language of the next start, kept in the profile: German or
    // English. The texts change at that start; the menus, bars and panels
    // already made keep theirs, which a note says.
    void OnLanguageGerman();
    void OnLanguageEnglish();
    void OnUpdateLanguageGerman(CCmdUI* ui);
    void OnUpdateLanguageEnglish(CCmdUI* ui);

private:
    void ChooseLanguage(const std::string& language);
    // The language the next start speaks.
    static std::string NextLanguage();

    const CRuntimeClass* m_pViewClass;  // the class of the document's view
};
