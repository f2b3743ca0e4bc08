/*
 * Paints the legend of the drawing's marks from one fixed table of entries, each with a meaning
 * and a ready-made mark. The painting hands every mark to the box routine in treedrawing, so the
 * samples follow the look of the tree. The table's order matters: the page roles come first and
 * the key roles after them, and both the painting and the list of meanings rely on it.
 */
#include "view/MarkLegend.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <vector>

#include "app/TreePicture.h"
#include "framework/DC.h"
#include "view/TreeDrawing.h"

namespace {

struct Entry {
    const char* meaning;
    PageMark mark;  // the page's role and, where a key is shown, the key's
};

// The sample page of every entry holds the key 47.
constexpr std::uint16_t kSample = 47;

// Built once, at the first call. The texts stay untranslated here and are looked up at each use,
// so a translator installed later still takes effect.
const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = {
        {QT_TRANSLATE_NOOP("MarkLegend", "betroffen"), PageMark{{}, {}, PageRole::Concerned}},
        {QT_TRANSLATE_NOOP("MarkLegend", "zu voll / zu leer"), PageMark{{}, {}, PageRole::Overfull}},
        {QT_TRANSLATE_NOOP("MarkLegend", "Nachbar"), PageMark{{}, {}, PageRole::Neighbour}},
        {QT_TRANSLATE_NOOP("MarkLegend", "Elternseite"), PageMark{{}, {}, PageRole::Parent}},
        {QT_TRANSLATE_NOOP("MarkLegend", "danach"), PageMark{{}, {}, PageRole::Result}},
        {QT_TRANSLATE_NOOP("MarkLegend", "eingefügt"), PageMark{{}, {{kSample, KeyRole::Inserted}}, PageRole::Concerned}},
        {QT_TRANSLATE_NOOP("MarkLegend", "gefunden"), PageMark{{}, {{kSample, KeyRole::Found}}, PageRole::Concerned}},
        {QT_TRANSLATE_NOOP("MarkLegend", "entfernt"), PageMark{{}, {{kSample, KeyRole::Removed}}, PageRole::Concerned}},
        {QT_TRANSLATE_NOOP("MarkLegend", "steigt auf"), PageMark{{}, {{kSample, KeyRole::Rising}}, PageRole::Concerned}},
        {QT_TRANSLATE_NOOP("MarkLegend", "kommt herab"), PageMark{{}, {{kSample, KeyRole::Descending}}, PageRole::Concerned}},
    };
    return entries;
}

}  // namespace

CMarkLegend::CMarkLegend(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("markLegend"));
    setToolTip(QCoreApplication::translate("MarkLegend", "Was die Markierungen in der Zeichnung bedeuten: links die der "
                                                         "Seiten, rechts die der Schlüssel"));
}

QStringList CMarkLegend::Meanings()
{
    QStringList meanings;
    for (const Entry& e : Entries())
        meanings << QCoreApplication::translate("MarkLegend", e.meaning);
    return meanings;
}

QSize CMarkLegend::sizeHint() const
{
    const int line = fontMetrics().height() + 6;
    // Two columns share the entries, rounded up: ten entries give (10 + 1) / 2 = 5 rows, with 4
    // pixels over for the top margin.
    return QSize(260, line * static_cast<int>((Entries().size() + 1) / 2) + 4);
}

QSize CMarkLegend::minimumSizeHint() const
{
    // Narrower than it likes, its texts wrap; lower, it shows what fits.
    const int line = fontMetrics().height() + 6;
    return QSize(200, 3 * line);
}

void CMarkLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    painter.setFont(small);
    CDC dc(&painter, this);
    // A sample page of one slot as wide as its key needs.
    const CSize text = dc.GetTextExtent("47", 2);
    const int slot = text.cx + 14;
    const int line = std::max(text.cy, fontMetrics().height()) + 6;
    const int columnWidth = width() / 2;
    const std::vector<Entry>& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Pages on the left, keys on the right.
        const bool keyColumn = !entries[i].mark.keys.empty();
        // The first five entries mark pages, so the key entries start again at the top: entry 5
        // stands in row 0 and entry 9 in row 4. A page role added to the table changes this 5 too.
        const std::size_t row = keyColumn ? i - 5 : i;
        const int left = (keyColumn ? columnWidth : 0) + 6;
        const int top = 4 + static_cast<int>(row) * line;
        const CRect box{left - 2, top - 1, left + slot + 2, top + text.cy + 1};
        treedrawing::DrawBox(&dc, box, 1, &entries[i].mark, left, slot, top, text.cy,
                             [](int) { return static_cast<unsigned>(kSample); });
        treedrawing::DrawLabel(&dc, kSample, left + slot / 2, top);
        painter.setPen(palette().color(QPalette::Text));
        // What the column leaves beside the sample; a longer meaning is cut with an ellipsis.
        const QRect room(left + slot + 8, top - 3, columnWidth - slot - 14, text.cy + 6);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(QCoreApplication::translate("MarkLegend", entries[i].meaning), Qt::ElideRight,
                                                          room.width()));
        // The next round begins with a box again and must not start with the text colour set
        // above.
        painter.setPen(QPen(Qt::black, 0));
    }
}
