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

#include <algorithm>
#include <vector>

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

// A document of the keys 1 to `count`, inserted in ascending order.
void FillAscending(CMirvakDoc& doc, unsigned count)
{
    for (unsigned key = 1; key <= count; ++key)
        doc.m_tree.Insert(static_cast<std::uint16_t>(key));
    doc.TreeChanged();
}

// The page's width and height in points from a PDF's "/MediaBox [0 0 W H]".
std::optional<QSizeF> PdfPageSize(const std::string& pdf)
{
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
    const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())));
    if (!m.hasMatch())
        return std::nullopt;
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// PDF readers open pages of 3 to 14,400 points a side: a larger drawing is
// scaled down to fit and the note says so; the empty tree gets the page of
// a tree of one key, not a dot.
TEST(Export, PdfPagesStayWithinWhatReadersOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto exportPdf = [&](unsigned keys, TreeLayout layout, double scale, std::string& note) {
        CMirvakDoc doc;
        FillAscending(doc, keys);
        const QString path = folder.filePath(QStringLiteral("baum.pdf"));
        std::string error;
        EXPECT_TRUE(ExportDrawing(doc, path.toStdString(), error, ExportOptions{layout, scale, false, {}}, &note)) << error;
        const std::string pdf = ReadFile(path);
        EXPECT_EQ(PdfPages(pdf), 1);
        return PdfPageSize(pdf).value_or(QSizeF());
    };
    std::string none;
    const QSizeF oneKey = exportPdf(1, TreeLayout::tidy, 1.0, none);
    const struct {
        const char* what;
        unsigned keys;
        TreeLayout layout;
        double scale;
        bool scaledDown;
    } cases[] = {
        {"empty tree, tidy", 0, TreeLayout::tidy, 1.0, false},
        {"empty tree, fixed", 0, TreeLayout::fixed, 1.0, false},
        {"one key at 10 %", 1, TreeLayout::tidy, 0.1, false},
        {"300 keys, tidy", 300, TreeLayout::tidy, 1.0, false},
        {"470 keys, tidy", 470, TreeLayout::tidy, 1.0, true},
        {"every key at 400 %", 65535, TreeLayout::tidy, 4.0, true},
        {"every key, fixed at 400 %", 65535, TreeLayout::fixed, 4.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string note;
        const QSizeF page = exportPdf(c.keys, c.layout, c.scale, note);
        EXPECT_GE(page.width(), 3);
        EXPECT_GE(page.height(), 3);
        EXPECT_LE(page.width(), 14400);
        EXPECT_LE(page.height(), 14400);
        EXPECT_EQ(!note.empty(), c.scaledDown) << note;
        if (c.scaledDown) {
            EXPECT_EQ(page.width(), 14400);
            EXPECT_NE(note.find("verkleinert"), std::string::npos) << note;
            EXPECT_NE(note.find("14400"), std::string::npos) << note;
        }
        if (c.keys == 0 && c.layout == TreeLayout::tidy) {
            EXPECT_EQ(page, oneKey);
        }
    }
}

struct SvgBox {
    double x, y, width, height;
};
struct SvgText {
    double x, y;
    QString text;
};

// The rectangles and texts of an SVG drawing drawn at 100 %.
void ReadSvg(const QString& svg, std::vector<SvgBox>& boxes, std::vector<SvgText>& texts)
{
    static const QRegularExpression rect(
        QStringLiteral(R"re(<rect[^>]* x="([^"]+)" y="([^"]+)" width="([^"]+)" height="([^"]+)")re"));
    static const QRegularExpression text(QStringLiteral(R"re(<text[^>]* x="([^"]+)" y="([^"]+)"[^>]*>([^<]*)</text>)re"));
    for (QRegularExpressionMatchIterator it = rect.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        boxes.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()});
    }
    for (QRegularExpressionMatchIterator it = text.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        texts.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
}

// In a drawing of every key, eight million units wide, the leaves stand
// exactly as the layout places them: the same gap between any two, each
// key's label inside its box, the labels ascending from left to right.
TEST(Export, SvgOfEveryKeyKeepsItsCoordinatesExact)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CMirvakDoc doc;
    FillAscending(doc, 65535);
    const QString path = folder.filePath(QStringLiteral("alle.svg"));
    std::string error;
    ASSERT_TRUE(ExportDrawing(doc, path.toStdString(), error, ExportOptions{TreeLayout::tidy, 1.0, false, {}})) << error;
    std::vector<SvgBox> boxes;
    std::vector<SvgText> texts;
    ReadSvg(QString::fromStdString(ReadFile(path)), boxes, texts);
    ASSERT_GT(boxes.size(), 16000u);
    ASSERT_EQ(texts.size(), 65535u);

    // The leaves: the boxes of the lowest row, left to right.
    double lowest = 0;
    for (const SvgBox& b : boxes) {
        if (b.height < 100)
            lowest = std::max(lowest, b.y);
    }
    std::vector<SvgBox> leaves;
    for (const SvgBox& b : boxes) {
        if (b.y == lowest)
            leaves.push_back(b);
    }
    std::sort(leaves.begin(), leaves.end(), [](const SvgBox& a, const SvgBox& b) { return a.x < b.x; });
    ASSERT_GT(leaves.size(), 16000u);
    ASSERT_GT(leaves.back().x, 1e6);
    const double gap = leaves[1].x - (leaves[0].x + leaves[0].width);
    int uneven = 0;
    for (std::size_t i = 0; i + 1 < leaves.size(); ++i) {
        if (leaves[i + 1].x - (leaves[i].x + leaves[i].width) != gap && ++uneven <= 3)
            ADD_FAILURE() << "the gap after the leaf at x " << leaves[i].x << " is "
                          << leaves[i + 1].x - (leaves[i].x + leaves[i].width) << ", not " << gap;
    }
    EXPECT_EQ(uneven, 0);

    // The leaves' labels, left to right, each inside the next box.
    std::vector<SvgText> labels;
    for (const SvgText& t : texts) {
        if (t.y > lowest && t.y < lowest + leaves.front().height)
            labels.push_back(t);
    }
    std::sort(labels.begin(), labels.end(), [](const SvgText& a, const SvgText& b) { return a.x < b.x; });
    std::size_t box = 0;
    int outside = 0;
    int previous = 0;
    for (const SvgText& label : labels) {
        while (box < leaves.size() && label.x >= leaves[box].x + leaves[box].width)
            ++box;
        const bool inside = box < leaves.size() && label.x > leaves[box].x + 1;
        if (!inside && ++outside <= 3)
            ADD_FAILURE() << "the label " << label.text.toStdString() << " at x " << label.x << " is outside its box";
        EXPECT_GT(label.text.toInt(), previous) << "at x " << label.x;
        previous = label.text.toInt();
    }
    EXPECT_EQ(outside, 0);
}

}  // namespace
