// Printing the tree view, with and without the print dialog, and exporting
// its drawing as PNG, SVG or PDF.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MirvakDoc.h"
#include "framework/core/AfxRes.h"
#include "framework/DC.h"
#include "framework/WinApp.h"
#include "tests/support/BracketTree.h"
#include "view/Export.h"
#include "view/MirvakView.h"

namespace {

constexpr const char* kTree = "[30 60] ([10 20] [40 50] [70 80 90])";

std::string ReadFile(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The page objects of a PDF file: "/Type /Page", not "/Type /Pages".
int PdfPages(const std::string& pdf)
{
    int pages = 0;
    const std::string tag = "/Type /Page";
    for (std::size_t at = pdf.find(tag); at != std::string::npos; at = pdf.find(tag, at + 1)) {
        if (at + tag.size() < pdf.size() && pdf[at + tag.size()] != 's')
            ++pages;
    }
    return pages;
}

// The content streams of a PDF file, inflated: Qt deflates them.
std::vector<QByteArray> PdfContents(const std::string& pdf)
{
    std::vector<QByteArray> contents;
    for (std::size_t at = pdf.find("stream\n"); at != std::string::npos; at = pdf.find("stream\n", at + 1)) {
        const std::size_t begin = at + 7;
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos)
            break;
        // qUncompress wants the zlib data behind a big-endian size hint.
        QByteArray deflated("\x00\x01\x00\x00", 4);
        deflated.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
        contents.push_back(qUncompress(deflated));
    }
    return contents;
}

// The first rectangle a PDF page draws, in device units (printer dots): Qt
// writes rectangles as "x y w h re".
std::optional<QRectF> FirstPdfRectangle(const std::string& pdf)
{
    static const QRegularExpression rectangle(QStringLiteral(R"((-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) (-?[0-9.]+) re\n)"));
    for (const QByteArray& content : PdfContents(pdf)) {
        const QRegularExpressionMatch m = rectangle.match(QString::fromLatin1(content));
        if (m.hasMatch())
            return QRectF(m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).toDouble());
    }
    return std::nullopt;
}

// How many points (1/72 inch) a printer dot takes on a PDF page: Qt's page
// starts by scaling the dots with "s 0 0 -s x y cm".
std::optional<double> PdfPointsPerDot(const std::string& pdf)
{
    static const QRegularExpression scale(QStringLiteral(R"(([0-9.]+) 0 0 -([0-9.]+) -?[0-9.]+ -?[0-9.]+ cm\n)"));
    for (const QByteArray& content : PdfContents(pdf)) {
        const QRegularExpressionMatch m = scale.match(QString::fromLatin1(content));
        if (m.hasMatch())
            return m.captured(1).toDouble();
    }
    return std::nullopt;
}

void PrintToPdf(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(150);
}

// A document with its view: drawn without a window, or with `window` in a
// window of its own, which scrolls.
struct ViewedDocument {
    explicit ViewedDocument(const char* tree, bool window = false)
    {
        treetext::Assign(doc.m_tree, tree);
        if (window) {
            CCreateContext context;
            context.m_pCurrentDoc = &doc;
            view.Create(nullptr, &context);
        } else {
            view.SetDocument(&doc);
        }
    }

    CMirvakDoc doc;
    CMirvakView view;
};

TEST(Printing, AlwaysOnePage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* what;
        const char* tree;
        bool fill;
    } cases[] = {
        {"empty tree", "[]", false},
        {"two levels", kTree, false},
        {"every key", "[]", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewedDocument viewed(c.tree);
        if (c.fill) {
            for (unsigned key = 0; key <= 65535; ++key)
                viewed.doc.m_tree.Insert(static_cast<std::uint16_t>(key));
        }
        const QString path = folder.filePath(QString::fromUtf8(c.what) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, path);
        ASSERT_TRUE(viewed.view.PrintTo(printer));
        EXPECT_EQ(PdfPages(ReadFile(path)), 1);
    }
}

// The page is drawn from its top-left corner as on an unscrolled screen,
// wherever the window is scrolled: the root box is centred on x 500 and
// its top lies one dot above the first row.
TEST(Printing, IgnoresTheScrollPosition)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ViewedDocument viewed("[7]", true);
    QWidget* window = viewed.view.GetSafeHwnd();
    window->resize(600, 400);
    window->show();
    QCoreApplication::processEvents();
    viewed.view.OnInitialUpdate();
    viewed.view.ScrollToPosition(CPoint{300, 200});
    ASSERT_EQ(viewed.view.GetScrollPosition(), (CPoint{300, 200}));

    const QString path = folder.filePath(QStringLiteral("scrolled.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    PrintToPdf(printer, path);
    ASSERT_TRUE(viewed.view.PrintTo(printer));
    const std::optional<QRectF> box = FirstPdfRectangle(ReadFile(path));
    ASSERT_TRUE(box.has_value()) << "no rectangle on the printed page";
    // The outline covers left..right - 1 and top..bottom - 1, so the
    // rectangle is one dot narrower and shorter than the box, which is
    // H + 2 high and has its top at H - 1.
    const double left = box->x(), right = box->x() + box->width() + 1;
    const double top = box->y(), height = box->height() + 1;
    EXPECT_DOUBLE_EQ((left + right) / 2, 500.0);
    EXPECT_DOUBLE_EQ(top, height - 2 - 1);
}

// Whatever resolution the printer has, the view prints at 150 dots per
// inch: the canvas's 1000 units take 480 points (6.7 inches) across the
// page, and the root box is centred on dot 500.
TEST(Printing, TakesTheSameRoomOnThePageWhateverThePrinterResolution)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* what;
        int resolution;  // 0: the printer's own
        bool command;    // printed by the print command on the shared printer
    } cases[] = {
        {"the printer's own resolution", 0, false},
        {"300 dpi", 300, false},
        {"72 dpi", 72, false},
        {"the print command, 600 dpi", 600, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewedDocument viewed("[7]");
        const QString path = folder.filePath(QString::fromUtf8(c.what) + ".pdf");
        QPrinter own(QPrinter::HighResolution);
        QPrinter& printer = c.command ? AfxGetPrinter() : own;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (c.resolution != 0)
            printer.setResolution(c.resolution);
        if (c.command)
            viewed.view.OnCmdMsg(ID_FILE_PRINT_DIRECT, AfxSig::command, nullptr);
        else
            ASSERT_TRUE(viewed.view.PrintTo(printer));

        const std::string pdf = ReadFile(path);
        const std::optional<double> pointsPerDot = PdfPointsPerDot(pdf);
        ASSERT_TRUE(pointsPerDot.has_value()) << "no page scale in the PDF";
        EXPECT_DOUBLE_EQ(*pointsPerDot, 72.0 / 150);
        const std::optional<QRectF> box = FirstPdfRectangle(pdf);
        ASSERT_TRUE(box.has_value()) << "no rectangle on the printed page";
        EXPECT_DOUBLE_EQ(box->x() + (box->width() + 1) / 2, 500.0);
    }
}

// The print command through the view's message map shows the print
// dialog for pages 1 to 1 only; the job prints what the dialog lets through.
TEST(Printing, PrintDialogOffersOnlyPageOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ViewedDocument viewed(kTree);
    const struct {
        const char* what;
        bool accept;
        int pages;  // -1: no file at all
    } cases[] = {
        {"cancelled: nothing printed", false, -1},
        {"confirmed: one page", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QString::fromUtf8(c.accept ? "accepted.pdf" : "cancelled.pdf"));
        PrintToPdf(AfxGetPrinter(), path);

        QObject guard;  // ends the search for the dialog with the case
        int shown = 0;
        int minPage = 0, maxPage = 0;
        std::function<void(int)> answer = [&](int tries) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintDialog*>(widget);
                if (dialog == nullptr || !dialog->isVisible())
                    continue;
                ++shown;
                minPage = dialog->minPage();
                maxPage = dialog->maxPage();
                if (c.accept)
                    dialog->accept();
                else
                    dialog->reject();
                return;
            }
            if (tries > 0)
                QTimer::singleShot(10, &guard, [&answer, tries] { answer(tries - 1); });
        };
        QTimer::singleShot(0, &guard, [&answer] { answer(500); });
        viewed.view.OnCmdMsg(ID_FILE_PRINT, AfxSig::command, nullptr);

        EXPECT_EQ(shown, 1);
        EXPECT_EQ(minPage, 1);
        EXPECT_EQ(maxPage, 1);
        const std::string pdf = ReadFile(path);
        if (c.pages < 0) {
            EXPECT_TRUE(pdf.empty()) << "printed although cancelled";
        } else {
            EXPECT_EQ(PdfPages(pdf), c.pages);
        }
    }
}

// What OnDraw paints on a white 1000 by 1000 image.
QImage Painted(CMirvakView& view)
{
    QImage image(1000, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CDC dc(&painter);
    view.OnDraw(&dc);
    return image;
}

TEST(Export, WritesTheKindItsExtensionNames)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ViewedDocument viewed(kTree);
    const struct {
        const char* name;
        const char* signature;  // at the start, or for SVG anywhere in the head
    } cases[] = {
        {"baum.png", "\x89PNG\r\n\x1a\n"},
        {"BAUM.PNG", "\x89PNG\r\n\x1a\n"},
        {"baum.svg", "<svg"},
        {"baum.pdf", "%PDF-"},
        {"Baum.Pdf", "%PDF-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromUtf8(c.name));
        std::string error;
        ASSERT_TRUE(ExportDrawing(viewed.doc, path.toStdString(), error)) << error;
        const std::string bytes = ReadFile(path);
        const std::string signature = c.signature;
        if (signature == "<svg") {
            EXPECT_NE(bytes.substr(0, 1024).find(signature), std::string::npos);
        } else {
            EXPECT_EQ(bytes.substr(0, signature.size()), signature);
        }
        if (signature.starts_with("%PDF")) {
            EXPECT_EQ(PdfPages(bytes), 1);
        }
        if (signature.starts_with("\x89PNG")) {
            const QImage image(path);
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), Painted(viewed.view))
                << "the PNG is not the view's drawing of the whole canvas";
        }
    }
}

TEST(Export, RefusesOtherExtensions)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ViewedDocument viewed(kTree);
    for (const char* name : {"baum.bmp", "baum", "baum.png.txt", "baum.mvk"}) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromUtf8(name));
        std::string error;
        EXPECT_FALSE(ExportDrawing(viewed.doc, path.toStdString(), error));
        EXPECT_NE(error.find(".png, .svg und .pdf"), std::string::npos) << error;
        EXPECT_FALSE(QFile::exists(path));
    }
}

}  // namespace
