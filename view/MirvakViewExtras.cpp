// The view's Extras menu: the step panel, searching a key, filling the tree
// at random, steps files, and the tree's half-page size.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressDialog>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/MirvakApp.h"
#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "framework/core/AfxRes.h"
#include "framework/core/File.h"
#include "framework/core/TextInput.h"
#include "framework/core/Translation.h"
#include "framework/core/UserPrompts.h"
#include "tree/FillKeys.h"
#include "tree/StepsFile.h"
#include "view/HalfPageDialog.h"
#include "view/KeyDialog.h"
#include "view/MirvakView.h"
#include "view/OverviewPanel.h"
#include "view/RandomFillDialog.h"
#include "view/StepAnimation.h"
#include "view/StepPanel.h"

namespace {

// The key dialog, asking for a key to search.
class CSearchDialog final : public CKeyDialog {
public:
    CSearchDialog() : CKeyDialog(1) {}

    bool OnInitDialog() override
    {
        CKeyDialog::OnInitDialog();
        SetWindowText(AfxTr("MirvakView", "Suchen im B-Baum"));
        return true;
    }
};

const char* const kStepsFilter = AFX_TEXT("MirvakView", "Schrittdateien (*.txt)");
const char* const kStepsExtension = ".txt";

// The name of the file as the user knows it.
std::string ShownName(const std::string& path) { return std::filesystem::path(path).filename().string(); }


}  // namespace

CMirvakView::CMirvakView() = default;

CMirvakView::~CMirvakView()
{
    if (m_stepPanel != nullptr)
        m_stepPanel->DetachView();
    if (m_overview != nullptr)
        m_overview->DetachView();
}

CStepPanel* CMirvakView::StepPanel() const { return m_stepPanel.data(); }

void CMirvakView::MakeStepPanel()
{
    if (m_stepPanel == nullptr) {
        CFrameWnd* frame = GetParentFrame();
        QMainWindow* window = frame != nullptr ? frame->GetMainWindow() : nullptr;
        if (window == nullptr)
            return;
        m_stepPanel = new CStepPanel(this, window);
        // The window has read its kept state before the panel was made: the
        // panel takes the place kept for it, or starts hidden on the right.
        if (!window->restoreDockWidget(m_stepPanel)) {
            window->addDockWidget(Qt::RightDockWidgetArea, m_stepPanel);
            m_stepPanel->hide();
        }
        // The live tree's marks belong to the panel: without it the drawing
        // is the plain one.
        ReadOptionsFromProfile();
        SetLiveMarksShown(!m_stepPanel->isHidden());
        // Tied to the view's widget, which goes with the view.
        QObject::connect(m_stepPanel, &QDockWidget::visibilityChanged, GetSafeHwnd(), [this](bool visible) {
            SetLiveMarksShown(visible);
            if (visible)
                FollowShown();
        });
    }
    m_stepPanel->SetDocument(GetDocument());
}

void CMirvakView::SetStatusText(const std::string& text)
{
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetMessageText(text);
}

void CMirvakView::OnViewStepPanel()
{
    if (m_stepPanel == nullptr)
        return;
    m_stepPanel->setVisible(!m_stepPanel->isVisible());
    if (m_stepPanel->isVisible())
        m_stepPanel->raise();
}

void CMirvakView::OnUpdateViewStepPanel(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_stepPanel != nullptr);
    pCmdUI->SetCheck(m_stepPanel != nullptr && m_stepPanel->isVisible() ? 1 : 0);
}

void CMirvakView::OnSearchKey()
{
    CSearchDialog dialog;
    dialog.m_key = 0;
    if (dialog.DoModal() != IDOK)
        return;
    const auto key = static_cast<std::uint16_t>(dialog.m_key);
    const CMirvakDoc::SearchResult result = GetDocument()->SearchKey(key);
    SetStatusText(result.found ? AfxTr("MirvakView", "Schlüssel %1 gefunden auf Ebene %2")
                                     .arg(std::to_string(key))
                                     .arg(result.level)
                                     .str()
                               : AfxTr("MirvakView", "Schlüssel %1 ist nicht vorhanden").arg(std::to_string(key)).str());
    // The page where the search ended in sight, with the panel or without.
    if (const TreePicture* picture = GetDocument()->Picture(); picture != nullptr && !picture->marks.empty())
        BringIntoSight({picture->marks.back().path});
}

void CMirvakView::OnRandomFill()
{
    CRandomFillDialog dialog(m_randomFill);
    if (dialog.DoModal() != IDOK)
        return;
    m_randomFill = dialog.m_choice;
    const RandomFillChoice& choice = m_randomFill;

    std::vector<std::uint16_t> keys;
    std::string title;
    switch (choice.order) {
    case RandomFillChoice::Order::Random: {
        const std::uint32_t seed = choice.seed ? *choice.seed : std::random_device{}();
        keys = RandomKeys(choice.count, seed);
        title = AfxTr("MirvakView", "Zufällig füllen: %1 Schlüssel, zufällig (Startwert %2)").arg(choice.count).arg(seed);
        break;
    }
    case RandomFillChoice::Order::Ascending:
        keys = FillKeys(FillOrder::Ascending, choice.count);
        title = AfxTr("MirvakView", "Zufällig füllen: %1 Schlüssel, aufsteigend").arg(choice.count);
        break;
    case RandomFillChoice::Order::Descending:
        keys = FillKeys(FillOrder::Descending, choice.count);
        title = AfxTr("MirvakView", "Zufällig füllen: %1 Schlüssel, absteigend").arg(choice.count);
        break;
    }

    // A progress bar once the fill takes longer than a moment; it takes no
    // input, so nothing happens to the tree while it fills.
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer clock;
    clock.start();
    GetDocument()->Fill(keys, title, [&](std::size_t done) {
        if (clock.elapsed() <= 300)
            return;
        if (progress == nullptr) {
            progress = std::make_unique<QProgressDialog>(QCoreApplication::translate("MirvakView", "Schlüssel werden eingefügt ..."),
                                                         QString(), 0,
                                                         static_cast<int>(keys.size()),
                                                         GetSafeHwnd() != nullptr ? GetSafeHwnd()->window() : nullptr);
            progress->setWindowTitle(QCoreApplication::translate("MirvakView", "Zufällig füllen"));
            progress->setWindowModality(Qt::NonModal);
            progress->setMinimumDuration(0);
            progress->show();
        }
        progress->setValue(static_cast<int>(done));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

void CMirvakView::OnPlaySteps()
{
    std::string path;
    if (!AfxGetUserPrompts().PromptFileName(path, true, AfxTr("MirvakView", kStepsFilter), kStepsExtension))
        return;
    const std::string name = AfxQuoteWhole(ShownName(path));
    // Read a part at a time: a bad line ends the reading.
    ScriptReader reader;
    std::string error;
    if (AfxReadFileInParts(path, [&reader](std::string_view part) { return reader.Read(part); }, error) !=
        WholeFileRead::done) {
        AfxMessageBox(AfxTr("MirvakView", "Die Schrittdatei %1 kann nicht gelesen werden: %2").arg(name).arg(error),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!reader.End()) {
        AfxMessageBox(AfxTr("MirvakView", "Die Schrittdatei %1 wird nicht abgespielt, kein Schritt daraus wird "
                                          "ausgeführt.\n%2")
                          .arg(name)
                          .arg(reader.Error()->message),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::vector<ScriptOperation>& operations = reader.Operations();
    // A file for a tree of its own half-page size gets one, for this time.
    const bool rebuilt = reader.HalfPage() && GetDocument()->SetHalfPage(*reader.HalfPage());
    if (operations.empty()) {
        if (!rebuilt)
            AfxMessageBox(AfxTr("MirvakView", "Die Schrittdatei %1 enthält keinen Schritt.").arg(name),
                          MB_OK | MB_ICONINFORMATION);
        return;
    }
    GetDocument()->Play(operations,
                        (operations.size() == 1 ? AfxTr("MirvakView", "Schritte abgespielt: %1, %2 Operation")
                                                : AfxTr("MirvakView", "Schritte abgespielt: %1, %2 Operationen"))
                            .arg(ShownName(path))
                            .arg(operations.size()),
                        reader.Notes());
    // The panel stands at the file's first step, so that Abspielen plays it
    // from the start.
    if (m_stepPanel != nullptr) {
        m_stepPanel->show();
        m_stepPanel->raise();
        m_stepPanel->StandAtNewestEntry();
    }
}

void CMirvakView::OnSaveSteps()
{
    const std::vector<ScriptOperation> operations = GetDocument()->RecordedOperations();
    if (operations.empty()) {
        AfxMessageBox(AfxTr("MirvakView", "Das Protokoll enthält noch keine Operation, die gespeichert werden könnte."),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    std::string path = AfxTr("MirvakView", "Schritte.txt");
    if (!AfxGetUserPrompts().PromptFileName(path, false, AfxTr("MirvakView", kStepsFilter), kStepsExtension))
        return;
    // The half-page size and the keys of a tree rebuilt from its keys first,
    // so that the file rebuilds the tree.
    const std::string text = WriteScript(GetDocument()->RecordedStart(), operations);
    std::string error;
    if (!AfxWriteWholeFile(path, text.data(), text.size(), error))
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
}

void CMirvakView::OnHalfPage()
{
    CHalfPageDialog dialog(GetDocument()->HalfPage());
    if (dialog.DoModal() != IDOK)
        return;
    // Chosen here, it is the size of the next start too.
    CMirvakApp::SaveHalfPage(dialog.m_halfPage);
    if (GetDocument()->SetHalfPage(dialog.m_halfPage))
        SetStatusText(GetDocument()->Entries().back().title);
}
