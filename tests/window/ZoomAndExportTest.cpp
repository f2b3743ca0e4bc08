// The drawing's Extras menu as the user meets it: the overlap-free layout
// and its place in the profile, the zoom by keys, menu and Ctrl with the
// wheel, the whole tree in the window, and export through the file dialog.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <string>
#include <utility>

#include "app/MirvakDoc.h"
#include "framework/FrameWnd.h"
#include "tests/window/ProgramUnderTest.h"
#include "view/Export.h"
#include "view/MirvakView.h"

namespace window {
namespace {

const QString kExtras = QStringLiteral("E&xtras");
const QString kTidy = QStringLiteral("Übersichtliche &Anordnung");
const QString kZoomIn = QStringLiteral("Ver&größern\tStrg++");
const QString kZoomOut = QStringLiteral("Ver&kleinern\tStrg+-");
const QString kFit = QStringLiteral("Ganzer Bau&m");
const QString kExport = QStringLiteral("&Exportieren...");
const QString kAutoFold = QStringLiteral("Automatisch einklappen");

// 300 keys in a scattered order: four levels.
Keys ThreeHundredKeys()
{
    Keys keys;
    for (unsigned i = 0; i < 300; ++i)
        keys.push_back((i * 7919u) % 65536u);
    return keys;
}

CMirvakView* ViewOf(const ProgramUnderTest& program)
{
    return dynamic_cast<CMirvakView*>(program.Frame()->GetActiveView());
}

QAbstractScrollArea* AreaOf(const ProgramUnderTest& program)
{
    return qobject_cast<QAbstractScrollArea*>(ViewOf(program)->GetSafeHwnd());
}

// The menu item's state as the menu shows it when opened.
std::pair<bool, bool> EnabledAndChecked(const ProgramUnderTest& program, const QString& text)
{
    QMenu* menu = program.OpenMenu(kExtras);
    if (menu == nullptr)
        return {false, false};
    QAction* item = ProgramUnderTest::Item(menu, text);
    const std::pair<bool, bool> state{item != nullptr && item->isEnabled(), item != nullptr && item->isChecked()};
    ProgramUnderTest::CloseMenu(menu);
    return state;
}

// Turns the wheel over the canvas at `at` by `notches`, with `modifiers`.
void Wheel(const ProgramUnderTest& program, QPoint at, int notches, Qt::KeyboardModifiers modifiers)
{
    QWidget* canvas = program.Canvas();
    QWheelEvent event(QPointF(at), QPointF(canvas->mapToGlobal(at)), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &event);
    ProgramUnderTest::Idle();
}

// The bounding box of the pixels drawn darker than mid-grey.
QRect DarkArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

class Extras : public ::testing::Test {
protected:
    void SetUp() override { ClearProfile(); }
    void TearDown() override
    {
        ExpectAllAnswered(unasked);
        ClearProfile();
    }

    ModalScript unasked;
    QTemporaryDir folder;
};

TEST_F(Extras, ZoomByKeysAndMenuWithinItsBoundsAndShownInTheStatusBar)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit(ThreeHundredKeys());
    CMirvakView* view = ViewOf(program);
    ASSERT_NE(view, nullptr);
    QStatusBar* bar = program.StatusBar();

    const struct {
        QKeySequence key;
        int zoom;
    } presses[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 110},  {QKeySequence(Qt::CTRL | Qt::Key_Plus), 125},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 110}, {QKeySequence(Qt::CTRL | Qt::Key_Equal), 125},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 100},     {QKeySequence(Qt::CTRL | Qt::Key_Minus), 90},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.key.toString().toStdString());
        program.Press(p.key);
        EXPECT_EQ(view->GetZoom(), p.zoom);
        EXPECT_EQ(bar->currentMessage(), QStringLiteral("Zoom: %1 %").arg(p.zoom));
        // The scroll range follows: the canvas at that size.
        EXPECT_EQ(view->GetTotalSize(), (CSize{(1000 * p.zoom + 99) / 100, (1000 * p.zoom + 99) / 100}));
    }

    // Down to 10 %, where zooming out is greyed; up to 400 %, likewise.
    for (int i = 0; i < 20; ++i)
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    EXPECT_EQ(view->GetZoom(), 10);
    EXPECT_FALSE(EnabledAndChecked(program, kZoomOut).first);
    EXPECT_TRUE(EnabledAndChecked(program, kZoomIn).first);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(program.Choose(kExtras, kZoomIn) || view->GetZoom() == 400);
    EXPECT_EQ(view->GetZoom(), 400);
    EXPECT_FALSE(EnabledAndChecked(program, kZoomIn).first);
    EXPECT_TRUE(EnabledAndChecked(program, kZoomOut).first);

    // The original size puts the fixed canvas back where it was.
    ASSERT_TRUE(program.Choose(kExtras, "&Originalgröße\tStrg+0"));
    EXPECT_EQ(view->GetZoom(), 100);
    EXPECT_EQ(view->GetTotalSize(), (CSize{1000, 1000}));
}

TEST_F(Extras, WheelWithCtrlZoomsAroundTheMouseAndWithoutItScrolls)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Window()->resize(700, 600);
    program.Edit(ThreeHundredKeys());
    ProgramUnderTest::Idle();
    CMirvakView* view = ViewOf(program);
    QAbstractScrollArea* area = AreaOf(program);
    const QPoint at(program.Canvas()->width() / 3, program.Canvas()->height() / 4);

    // The canvas point under the mouse stays under it.
    auto canvasPointAt = [&](QPoint p) {
        const CPoint position = view->GetScrollPosition();
        return QPointF((p.x() + position.x) * 100.0 / view->GetZoom(), (p.y() + position.y) * 100.0 / view->GetZoom());
    };
    const QPointF before = canvasPointAt(at);
    Wheel(program, at, 1, Qt::ControlModifier);
    EXPECT_EQ(view->GetZoom(), 110);
    EXPECT_EQ(program.StatusBar()->currentMessage(), "Zoom: 110 %");
    Wheel(program, at, 2, Qt::ControlModifier);
    EXPECT_EQ(view->GetZoom(), 150);
    const QPointF after = canvasPointAt(at);
    EXPECT_NEAR(after.x(), before.x(), 1.0);
    EXPECT_NEAR(after.y(), before.y(), 1.0);
    Wheel(program, at, -3, Qt::ControlModifier);
    EXPECT_EQ(view->GetZoom(), 100);

    // Without Ctrl the wheel scrolls as before, and the zoom stays.
    area->verticalScrollBar()->setValue(0);
    Wheel(program, at, -1, Qt::NoModifier);
    EXPECT_GT(area->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->GetZoom(), 100);
}

TEST_F(Extras, WholeTreeFitsTheWindowInBothLayouts)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Window()->resize(900, 700);
    Keys sixty = ThreeHundredKeys();
    sixty.resize(60);
    program.Edit(sixty);
    CMirvakView* view = ViewOf(program);
    QAbstractScrollArea* area = AreaOf(program);
    for (const bool tidy : {false, true}) {
        SCOPED_TRACE(tidy ? "tidy" : "fixed");
        if (tidy) {
            ASSERT_TRUE(program.Choose(kExtras, kTidy));
        }
        ASSERT_TRUE(program.Choose(kExtras, kFit));
        ProgramUnderTest::Idle();
        const QSize client = program.Canvas()->size();
        const CSize total = view->GetTotalSize();
        EXPECT_LE(total.cx, client.width());
        EXPECT_LE(total.cy, client.height());
        // It fills the window one way: one percent more would not fit.
        const double step = (view->GetZoom() + 1.0) / view->GetZoom();
        EXPECT_TRUE(total.cx * step > client.width() || total.cy * step > client.height())
            << total.cx << " x " << total.cy << " in " << client.width() << " x " << client.height();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
        // The whole drawing is on the screen, centred across.
        const QRect drawn = DarkArea(program.CanvasRendered());
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_NEAR(drawn.center().x(), client.width() / 2, client.width() / 20);
        program.Press(QKeySequence(Qt::CTRL | Qt::Key_0));
    }
    // A tree too wide for the window at 10 % fits it too, below 10 %, and
    // without a scroll bar.
    program.Edit(ThreeHundredKeys());
    ASSERT_TRUE(program.Choose(kExtras, kFit));
    ProgramUnderTest::Idle();
    EXPECT_LT(view->GetZoom(), 10);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

TEST_F(Extras, TidyLayoutIsCheckedRememberedAndCentredInAWideWindow)
{
    {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        program.Window()->resize(1250, 700);
        program.Edit({10, 20, 30});
        ProgramUnderTest::Idle();
        CMirvakView* view = ViewOf(program);
        const int client = program.Canvas()->width();
        ASSERT_GT(client, 1000);

        // The fixed layout at 100 %: the canvas from x = 0, its root at 500.
        EXPECT_EQ(EnabledAndChecked(program, kTidy), std::make_pair(true, false));
        QRect drawn = DarkArea(program.CanvasRendered());
        EXPECT_NEAR(drawn.center().x(), 500, 3);

        ASSERT_TRUE(program.Choose(kExtras, kTidy));
        EXPECT_EQ(view->GetLayout(), TreeLayout::tidy);
        EXPECT_EQ(EnabledAndChecked(program, kTidy), std::make_pair(true, true));
        // A canvas as small as the one page needs, in the window's middle
        // (which no scroll bar narrows any more).
        EXPECT_LT(view->GetTotalSize().cx, 300);
        drawn = DarkArea(program.CanvasRendered());
        EXPECT_NEAR(drawn.center().x(), program.Canvas()->width() / 2, 3);

        // A bigger tree: folded to the window's width; once it no longer
        // folds by itself, a canvas wider than the window, which scrolls.
        program.Edit(ThreeHundredKeys());
        EXPECT_LE(view->GetTotalSize().cx, client);
        ASSERT_TRUE(program.Choose(kExtras, kAutoFold));
        EXPECT_GT(view->GetTotalSize().cx, client);
        EXPECT_GT(AreaOf(program)->horizontalScrollBar()->maximum(), 0);
        program.Document()->SetModifiedFlag(false);
        ASSERT_TRUE(program.Window()->close());
    }
    {
        // The next start remembers the layout; switching it off is kept too.
        ProgramUnderTest again;
        ASSERT_TRUE(again.Started());
        ASSERT_TRUE(again.Activate());
        EXPECT_EQ(ViewOf(again)->GetLayout(), TreeLayout::tidy);
        EXPECT_EQ(EnabledAndChecked(again, kTidy), std::make_pair(true, true));
        ASSERT_TRUE(again.Choose(kExtras, kTidy));
        EXPECT_EQ(ViewOf(again)->GetLayout(), TreeLayout::fixed);
        ASSERT_TRUE(again.Window()->close());
    }
    ProgramUnderTest third;
    ASSERT_TRUE(third.Started());
    EXPECT_EQ(ViewOf(third)->GetLayout(), TreeLayout::fixed);
}

// The width and height a PNG file's header gives; 0 x 0 for anything else.
QSize PngSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.read(24);
    if (bytes.size() < 24 || !bytes.startsWith(QByteArray::fromHex("89504e470d0a1a0a")))
        return {};
    auto number = [&bytes](int at) {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            n = n * 256 + static_cast<unsigned char>(bytes[at + i]);
        return n;
    };
    return QSize(number(16), number(20));
}

// The export dialog's check box "Auf den Baum zuschneiden", set as asked.
void SetCrop(QWidget* modal, bool crop)
{
    QCheckBox* box = nullptr;
    for (QCheckBox* b : modal->findChildren<QCheckBox*>()) {
        if (WithoutMnemonic(b->text()) == "Auf den Baum zuschneiden")
            box = b;
    }
    ASSERT_NE(box, nullptr);
    if (box->isChecked() != crop)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    EXPECT_EQ(box->isChecked(), crop);
}

TEST_F(Extras, ExportWritesTheChosenFileInTheViewsLayout)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({3, 1, 4, 15, 9, 26, 5});
    const QString png = folder.filePath("Baum.png");

    // PNG at twice the size unless the dialog is told otherwise, of the
    // whole canvas once the picture is not to be cut to the tree.
    {
        SeenWindow seen;
        ModalScript script;
        script.Then("Exportieren", [&](QWidget* modal) {
            SetCrop(modal, false);
            ChooseFile(png, &seen)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ExpectAllAnswered(script);
        EXPECT_EQ(seen.caption, "Exportieren");
        EXPECT_EQ(seen.className, "QFileDialog");
        EXPECT_EQ(PngSize(png), QSize(2000, 2000));
    }
    // The resolution chosen among the filters; then SVG and PDF; then the
    // tidy layout, whose canvas is the tree's.
    const struct {
        const char* filter;  // null: as the dialog offers it
        const char* name;
        QSize png;           // empty for the other kinds
        const char* starts;  // how the file begins
    } cases[] = {
        {"PNG-Bild, einfache Auflösung (*.png)", "eins.png", QSize(1000, 1000), "\x89PNG"},
        {"PNG-Bild, vierfache Auflösung (*.png)", "vier.png", QSize(4000, 4000), "\x89PNG"},
        {"SVG-Grafik (*.svg)", "Baum.svg", {}, "<?xml"},
        {"PDF-Dokument (*.pdf)", "Baum.pdf", {}, "%PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.name);
        ModalScript script;
        script.Then("Exportieren", [&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                dialog->selectNameFilter(QString::fromUtf8(c.filter));
            SetCrop(modal, false);
            ChooseFile(path)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ExpectAllAnswered(script);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5).startsWith(c.starts));
        if (!c.png.isEmpty()) {
            EXPECT_EQ(PngSize(path), c.png);
        }
    }
    ASSERT_TRUE(program.Choose(kExtras, kTidy));
    {
        const QString tidy = folder.filePath("tidy.png");
        ModalScript script;
        script.Then("Exportieren", [&](QWidget* modal) {
            SetCrop(modal, false);
            ChooseFile(tidy)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ExpectAllAnswered(script);
        const QSize size = PngSize(tidy);
        EXPECT_EQ(size, QSize(2 * ViewOf(program)->GetTotalSize().cx, 2 * ViewOf(program)->GetTotalSize().cy));
        EXPECT_LT(size.width(), 2000);
    }

    // A name of another kind: the message names the kinds, nothing is
    // written.
    const QString bmp = folder.filePath("Baum.bmp");
    SeenWindow message;
    ModalScript script;
    script.Then("Exportieren", ChooseFile(bmp));
    script.Then("the message", ClickMessageButton(QMessageBox::Ok, &message));
    ASSERT_TRUE(program.Choose(kExtras, kExport));
    ExpectAllAnswered(script);
    EXPECT_NE(message.text.indexOf(".png, .svg und .pdf"), -1) << message.text.toStdString();
    EXPECT_FALSE(QFile::exists(bmp));

    // Escape in the dialog writes nothing.
    ModalScript escape;
    escape.Then("Exportieren", PressEscape());
    ASSERT_TRUE(program.Choose(kExtras, kExport));
    ExpectAllAnswered(escape);
}

// The export dialog offers the five kinds in their order and nothing else,
// proposes the document's name, and gives a name typed without an
// extension the one of the kind chosen.
TEST_F(Extras, ExportDialogProposesTheDocumentsNameAndTheChosenKindsExtension)
{
    const QString eiche = folder.filePath("Eiche.MVK");
    WriteTreeFile(eiche, {10, 20, 30});
    const QStringList kinds = {
        "PNG-Bild, doppelte Auflösung (*.png)", "PNG-Bild, einfache Auflösung (*.png)",
        "PNG-Bild, vierfache Auflösung (*.png)", "SVG-Grafik (*.svg)", "PDF-Dokument (*.pdf)",
    };
    const QString typed = folder.filePath("ohne");
    const struct {
        const char* filter;  // null: as the dialog offers it
        const char* file;    // what the dialog makes of `typed`
        const char* starts;  // how the file begins
    } cases[] = {
        {nullptr, "ohne.png", "\x89PNG"},
        {"SVG-Grafik (*.svg)", "ohne.svg", "<?xml"},
        {"PDF-Dokument (*.pdf)", "ohne.pdf", "%PDF"},
        {"PNG-Bild, vierfache Auflösung (*.png)", "ohne.png", "\x89PNG"},
    };
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "Eiche.MVK opened" : "a new document");
        ProgramUnderTest program(opened ? QStringList{eiche} : QStringList{});
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.Activate());
        SeenWindow seen;
        ModalScript script;
        script.Then("Exportieren", PressEscape(&seen));
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ExpectAllAnswered(script);
        EXPECT_EQ(seen.caption, "Exportieren");
        EXPECT_EQ(seen.filters, kinds);
        EXPECT_EQ(seen.fileName, opened ? "Eiche" : "Unbenannt");

        for (const auto& c : cases) {
            SCOPED_TRACE(c.file);
            const QString path = folder.filePath(c.file);
            QFile::remove(path);
            ModalScript chosen;
            chosen.Then("Exportieren", [&](QWidget* modal) {
                if (c.filter != nullptr) {
                    // Down in the type box, as often as it takes.
                    auto* types = modal->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                    ASSERT_NE(types, nullptr);
                    const int wanted = types->findText(QString::fromUtf8(c.filter));
                    ASSERT_GE(wanted, 0);
                    types->setFocus();
                    for (int n = 0; n < types->count() && types->currentIndex() < wanted; ++n)
                        QTest::keyClick(types, Qt::Key_Down);
                    EXPECT_EQ(types->currentIndex(), wanted);
                }
                TypeFileName(typed, path)(modal);
            });
            ASSERT_TRUE(program.Choose(kExtras, kExport));
            ExpectAllAnswered(chosen);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.read(5).startsWith(c.starts));
        }
    }
}

// An export for people is cut to the tree with a small margin, unless the
// check box is cleared, which the next export remembers.
TEST_F(Extras, ExportIsCutToTheTreeUnlessTheCheckBoxIsCleared)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    program.Edit({3, 1, 4, 15, 9, 26, 5});
    for (const TreeLayout layout : {TreeLayout::fixed, TreeLayout::tidy}) {
        SCOPED_TRACE(layout == TreeLayout::tidy ? "tidy" : "fixed");
        if (layout == TreeLayout::tidy) {
            ASSERT_TRUE(program.Choose(kExtras, kTidy));
        }
        const QString name = layout == TreeLayout::tidy ? "tidy" : "fest";
        const QString whole = folder.filePath(name + "-ganz.png");
        const QString cut = folder.filePath(name + "-zugeschnitten.png");
        bool offered = false;
        ModalScript script;
        script.Then("Exportieren", [&](QWidget* modal) {
            for (QCheckBox* b : modal->findChildren<QCheckBox*>())
                offered = offered || (WithoutMnemonic(b->text()) == "Auf den Baum zuschneiden" && b->isChecked());
            ChooseFile(cut)(modal);
        });
        script.Then("Exportieren", [&](QWidget* modal) {
            SetCrop(modal, false);
            ChooseFile(whole)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ExpectAllAnswered(script);
        EXPECT_TRUE(offered) << "the check box, checked at first";

        // The same tree, in the same place relative to the picture's edges
        // but the margin: two canvas units a pixel at twice the size.
        const QImage wholeImage(whole);
        const QImage cutImage(cut);
        const QRect wholeTree = DarkArea(wholeImage);
        const QRect cutTree = DarkArea(cutImage);
        ASSERT_FALSE(wholeTree.isEmpty());
        EXPECT_EQ(cutTree.size(), wholeTree.size());
        // The fixed layout's tree is a strip at the top of its square
        // canvas; the tidy layout's canvas is the tree's already, with room
        // around it.
        EXPECT_LT(cutImage.width(), wholeImage.width() - 16);
        EXPECT_LT(cutImage.height(), layout == TreeLayout::fixed ? wholeImage.height() / 2 : wholeImage.height());
        const int margin = 2 * kCropMargin;
        for (const int gap : {cutTree.left(), cutTree.top(), cutImage.width() - 1 - cutTree.right(),
                              cutImage.height() - 1 - cutTree.bottom()}) {
            EXPECT_GE(gap, margin - 6);
            EXPECT_LE(gap, margin + 6);
        }
        EXPECT_EQ(cutImage.copy(cutTree), wholeImage.copy(wholeTree));

        // The box stays cleared for the next export, which checks it again.
        const QString again = folder.filePath(name + "-wieder.png");
        ModalScript next;
        next.Then("Exportieren", [&](QWidget* modal) {
            for (QCheckBox* b : modal->findChildren<QCheckBox*>())
                EXPECT_FALSE(b->isChecked());
            SetCrop(modal, true);
            ChooseFile(again)(modal);
        });
        ASSERT_TRUE(program.Choose(kExtras, kExport));
        ExpectAllAnswered(next);
        EXPECT_EQ(QImage(again), cutImage);
    }
}

// A PDF page wider than PDF readers open: the drawing is scaled down to fit
// and a message says so.
TEST_F(Extras, PdfTooWideForAPageIsScaledDownWithAMessage)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.Activate());
    Keys keys;
    for (unsigned key = 1; key <= 470; ++key)
        keys.push_back(key);
    program.Edit(keys);
    ASSERT_TRUE(program.Choose(kExtras, kTidy));
    // The whole width, not folded to fit the window.
    ASSERT_TRUE(program.Choose(kExtras, kAutoFold));
    const QString path = folder.filePath("breit.pdf");
    SeenWindow message;
    ModalScript script;
    script.Then("Exportieren", [&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            dialog->selectNameFilter(QStringLiteral("PDF-Dokument (*.pdf)"));
        ChooseFile(path)(modal);
    });
    script.Then("the message", ClickMessageButton(QMessageBox::Ok, &message));
    ASSERT_TRUE(program.Choose(kExtras, kExport));
    ExpectAllAnswered(script);
    EXPECT_NE(message.text.indexOf("14400 Punkt je Seite"), -1) << message.text.toStdString();
    EXPECT_NE(message.text.indexOf("verkleinert"), -1) << message.text.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("/MediaBox [0 0 14400."));
}

}  // namespace
}  // namespace window
