#include "cli/Handout.h"

#include "app/StartUpView.h"
#include "cli/FigureImage.h"
#include "cli/IntegralTables.h"
#include "cli/WhiteMargin.h"
#include "cli/WholeFile.h"
#include "vcl/platform/qt/FontMap.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>

namespace {

// Device dots an inch. A figure pixel of k by k dots prints at 1200/k
// pixels an inch, each pixel a whole number of a 1200-dpi printer's dots.
constexpr int dotsPerInch = 1200;
constexpr double pageMargin = 15; // millimetres
constexpr int gap = dotsPerInch / 6;
constexpr int figureMargin = 16;
constexpr double titlePoints = 16;
constexpr double textPoints = 10;
const TImageSize drawingArea{1784, 1037};

const QString theorem = QString::fromUtf8("定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)　（原始関数の変化量）");
// The face of the window's title, and that of the window.
const char* const titleFace = "ＭＳ Ｐ明朝";
const char* const textFace = "ＭＳ Ｐゴシック";

// The columns of the table, in the order of LeftSumTable.
const char* const tableHeads[] = {"n", "w", "Σ f(x<sub>i</sub>)·w", "F(b)－F(a)", "差", "差の割合"};
constexpr std::size_t leftSumColumn = 2;

QFont Face(const char* face, double points, bool bold)
{
    InstallFontSubstitutes();
    QFont font(QString::fromUtf8(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Rich text laid out for the page, so that subscripts come out as such.
class TRichText {
public:
    TRichText(QPdfWriter& writer, const QString& html, int width)
    {
        document_.documentLayout()->setPaintDevice(&writer);
        document_.setDefaultFont(Face(textFace, textPoints, false));
        document_.setDocumentMargin(0);
        document_.setTextWidth(width);
        document_.setHtml(html);
    }

    int Height() const { return static_cast<int>(document_.size().height()); }

    void Draw(QPainter& painter, int x, int y)
    {
        painter.save();
        painter.translate(x, y);
        document_.drawContents(&painter);
        painter.restore();
    }

private:
    QTextDocument document_;
};

QString Caption(const TNumberTable& table, std::size_t row)
{
    return QString("<div align=\"center\">n ＝ %1&nbsp;&nbsp;&nbsp;&nbsp;Σ f(x<sub>i</sub>)·w ＝ %2</div>")
        .arg(QString::fromStdString(table.Text(row, 0, TTableFormat::Markdown)),
            QString::fromStdString(table.Text(row, leftSumColumn, TTableFormat::Markdown)));
}

QString TableHtml(const TNumberTable& table)
{
    QString html = "<table align=\"center\" border=\"1\" cellspacing=\"0\" cellpadding=\"5\" style=\"border-collapse: collapse;\"><tr>";
    for (const char* head : tableHeads)
        html += QString("<th>%1</th>").arg(QString::fromUtf8(head));
    html += "</tr>";
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        html += "<tr>";
        for (std::size_t c = 0; c < table.Columns().size(); ++c)
            html += QString("<td align=\"right\">%1</td>").arg(QString::fromStdString(table.Text(r, c, TTableFormat::Markdown)));
        html += "</tr>";
    }
    return html + "</table>";
}

// The largest title size up to titlePoints that fits the width on one line.
QFont TitleFont(QPdfWriter& writer, int width)
{
    for (double points = titlePoints;; points -= 0.5) {
        QFont font = Face(titleFace, points, true);
        if (points <= 6 || QFontMetrics(font, &writer).horizontalAdvance(theorem) <= width)
            return font;
    }
}

// How the figures share the room: the columns, and the dots per figure
// pixel, as many as fit.
struct TGrid {
    int Columns = 1;
    int Dots = 1;
};

TGrid ChooseGrid(std::size_t figures, QSize figure, QSize room, int captionHeight)
{
    TGrid best;
    int bestDots = 0;
    for (int columns = 1; columns <= static_cast<int>(figures); ++columns) {
        const int rows = (static_cast<int>(figures) + columns - 1) / columns;
        const int cellWidth = (room.width() - (columns - 1) * gap) / columns;
        const int cellHeight = (room.height() - rows * captionHeight - (rows - 1) * gap) / rows;
        const int dots = std::min(cellWidth / figure.width(), cellHeight / figure.height());
        if (dots > bestDots) {
            bestDots = dots;
            best = {columns, dots};
        }
    }
    return best;
}

QSize LargestOf(const std::vector<QImage>& images)
{
    QSize largest(1, 1);
    for (const QImage& image : images)
        largest = largest.expandedTo(image.size());
    return largest;
}

void DrawPage(QPdfWriter& writer, QPainter& painter, const std::vector<QImage>& figures, const TNumberTable& table)
{
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    const int width = page.width();

    painter.setFont(TitleFont(writer, width));
    const int titleHeight = QFontMetrics(painter.font(), &writer).height();
    painter.drawText(QRect(0, 0, width, titleHeight), Qt::AlignHCenter | Qt::AlignTop, theorem);

    TRichText tableText(writer, TableHtml(table), width);
    const int captionHeight = TRichText(writer, Caption(table, 0), width).Height() + gap / 3;
    const QSize room(width, page.height() - titleHeight - 2 * gap - tableText.Height());
    const QSize largest = LargestOf(figures);
    const TGrid grid = ChooseGrid(figures.size(), largest, room, captionHeight);

    const int count = static_cast<int>(figures.size());
    const int rows = (count + grid.Columns - 1) / grid.Columns;
    const int cellWidth = (width - (grid.Columns - 1) * gap) / grid.Columns;
    const int cellHeight = largest.height() * grid.Dots + captionHeight;
    // What the figures leave of the page goes evenly between the rows, the
    // title and the table, and below the table.
    const int spare = std::max(0, room.height() - rows * cellHeight - (rows - 1) * gap);
    const int spacing = gap + spare / (rows + 2);

    // Every pixel a square of whole dots, none blended with its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    int top = titleHeight + spacing;
    for (int row = 0; row < rows; ++row) {
        const int first = row * grid.Columns;
        const int inRow = std::min(grid.Columns, count - first);
        // A last row that is not full is centred.
        const int rowLeft = (grid.Columns - inRow) * (cellWidth + gap) / 2;
        for (int column = 0; column < inRow; ++column) {
            const QImage& figure = figures[static_cast<std::size_t>(first + column)];
            const int left = rowLeft + column * (cellWidth + gap);
            const QSize size = figure.size() * grid.Dots;
            painter.drawImage(QRect(QPoint(left + (cellWidth - size.width()) / 2, top), size), figure);
            TRichText caption(writer, Caption(table, static_cast<std::size_t>(first + column)), cellWidth);
            caption.Draw(painter, left, top + largest.height() * grid.Dots + gap / 3);
        }
        top += cellHeight + spacing;
    }
    tableText.Draw(painter, 0, top);
}

std::vector<QImage> TrimmedFigures(const std::vector<std::int32_t>& counts)
{
    TFigureImage figure(drawingArea, StartUpZoom);
    std::vector<QImage> figures;
    for (std::int32_t n : counts)
        figures.push_back(TrimWhiteMargin(figure.Draw(n), figureMargin));
    return figures;
}

} // namespace

void WriteHandout(const QString& path, const std::vector<std::int32_t>& counts)
{
    const TNumberTable table = LeftSumTable(counts);
    const std::vector<QImage> figures = TrimmedFigures(counts);
    // Made in memory, so that the file is written whole or not at all.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
            QMarginsF(pageMargin, pageMargin, pageMargin, pageMargin), QPageLayout::Millimeter));
        writer.setResolution(dotsPerInch);
        writer.setTitle(theorem);
        writer.setCreator("teisekibun");
        QPainter painter(&writer);
        DrawPage(writer, painter, figures, table);
    }
    WriteWholeFile(path, pdf);
}
