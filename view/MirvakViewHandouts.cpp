// The view's commands for practice and handouts: "Üben" sets tasks on
// trees of its own, "Übungsblatt erstellen" writes a worksheet, and
// "Protokoll exportieren" writes the document's history step by step.
#include <QMainWindow>

#include <filesystem>
#include <random>
#include <string>

#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "view/MirvakView.h"
#include "view/PracticeDialog.h"
#include "view/StepReport.h"
#include "view/WorksheetDialog.h"

namespace {

// The name of the file as the user knows it.
std::string ShownName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The window that the program's own Qt dialogs belong to.
QWidget* WindowOf(CMirvakView& view)
{
    CFrameWnd* frame = view.GetParentFrame();
    if (frame != nullptr && frame->GetMainWindow() != nullptr)
        return frame->GetMainWindow();
    return view.GetSafeHwnd() != nullptr ? view.GetSafeHwnd()->window() : nullptr;
}

}  // namespace

void CMirvakView::OnPractice()
{
    // The practice never changes the document: it copies its tree when the
    // tasks are to be set on it.
    ShowLiveTree();
    CPracticeDialog dialog(&GetDocument()->Tree(), std::random_device{}(), WindowOf(*this));
    AfxRunModal(dialog);
}

void CMirvakView::OnMakeWorksheet()
{
    WorksheetDialogChoice choice;
    choice.sheet = m_worksheet.sheet;
    choice.seed = m_worksheet.seed;
    CWorksheetDialog dialog(choice);
    if (dialog.DoModal() != IDOK)
        return;
    m_worksheet = dialog.m_choice;
    CFilePrompt prompt;
    prompt.open = false;
    prompt.caption = AfxTr("MirvakView", "Übungsblatt speichern unter");
    prompt.filters.push_back(AfxTr("MirvakView", "PDF-Dokument (*.pdf)"));
    prompt.allFiles = false;
    prompt.defaultExt = ".pdf";
    std::string path = AfxTr("MirvakView", "Übungsblatt.pdf");
    if (!AfxGetUserPrompts().PromptFileName(path, prompt))
        return;
    WorksheetChoice sheet = m_worksheet.sheet;
    sheet.seed = m_worksheet.seed ? *m_worksheet.seed : std::random_device{}();
    sheet.halfPage = GetDocument()->HalfPage();
    std::string error;
    if (!WriteWorksheet(sheet, path, error)) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SetStatusText(
        AfxTr("MirvakView", "Übungsblatt %1 geschrieben, Startwert %2").arg(AfxQuoteWhole(ShownName(path))).arg(sheet.seed));
}

void CMirvakView::OnExportSteps()
{
    CMirvakDoc* document = GetDocument();
    bool anyStep = false;
    for (std::size_t op = 0; op < document->OperationCount() && !anyStep; ++op)
        anyStep = !document->StepsOf(op).empty();
    if (!anyStep) {
        AfxMessageBox(AfxTr("MirvakView", "Das Protokoll enthält noch keinen Schritt, der exportiert werden könnte."),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CFilePrompt prompt;
    prompt.open = false;
    prompt.caption = AfxTr("MirvakView", "Protokoll exportieren");
    prompt.filters = {AfxTr("MirvakView", "PDF-Folien, ein Bild je Seite (*.pdf)"),
                      AfxTr("MirvakView", "HTML-Seite mit Bildern (*.html)"),
                      AfxTr("MirvakView", "Markdown mit SVG-Bildern daneben (*.md)")};
    prompt.allFiles = false;
    prompt.checks.push_back(CPromptCheck{AfxTr("MirvakView", "&Nur die Bilder nach jedem Schritt"), false});
    std::string path = AfxTr("MirvakView", "Protokoll");
    if (!AfxGetUserPrompts().PromptFileName(path, prompt))
        return;
    StepReportOptions options;
    options.afterOnly = prompt.checks.front().checked;
    std::string error;
    if (!WriteStepReport(*document, path, error, options))
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
    else
        SetStatusText(AfxTr("MirvakView", "Protokoll %1 geschrieben").arg(AfxQuoteWhole(ShownName(path))));
}
