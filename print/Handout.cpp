/*
 * Draws the one-page handout. WriteHandout builds the left-sum table and the trimmed figures for
 * the counts, DrawPage stacks the theorem, the setting, a grid of captioned figures and the table,
 * and the PDF is saved only after all drawing is done. Every size is measured on the writer, so
 * all lengths are page dots. The title and the table are measured first, and ChooseGrid gets the
 * height left between them. It picks the column count that gives the most whole dots per figure
 * pixel, and the height the grid leaves over is shared out as extra spacing.
 */
#include "print/Handout.h"

#include "app/StartUpView.h"
#include "output/FigureImage.h"
#include "output/IntegralTables.h"
#include "output/WhiteMargin.h"
#include "print/PdfPages.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// A sixth of an inch, 200 dots, between cells and between the page's blocks.
constexpr int gap = PageDotsPerInch / 6;
constexpr int figureMargin = 16;
constexpr double titlePoints = 16;
const TImageSize drawingArea{1784, 1037};

const QString theorem = QString::fromUtf8("定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)　（原始関数の変化量）");
// What the figures show, stated under the title.
const QString setting = QString::fromUtf8(
    "<div align=\"center\">f(x) ＝ −(1/24)x<sup>2</sup> ＋ (1/2)x、a ＝ 1、b ＝ 4.5。n 等分した短冊の幅は Δx ＝ (b − a)／n、"
    "高さは左端での f の値。</div>");

// The columns of the table, in the order of LeftSumTable.
const char* const tableHeads[] = {"n", "Δx", "Σ f(x<sub>k</sub>)Δx", "F(b)－F(a)", "差", "差の割合"};
constexpr std::size_t leftSumColumn = 2;

// A caption reads columns 0 and 1 and the left sum of one row, and DrawPage passes figure i's
// index as the row, so row i of the table must belong to figure i.
QString Caption(const TNumberTable& table, std::size_t row)
{
    return QString("<div align=\"center\">n ＝ %1&nbsp;&nbsp;&nbsp;&nbsp;Δx ＝ %2&nbsp;&nbsp;&nbsp;&nbsp;Σ f(x<sub>k</sub>)Δx ＝ %3</div>")
        .arg(QString::fromStdString(table.Text(row, 0, TTableFormat::Markdown)),
            QString::fromStdString(table.Text(row, 1, TTableFormat::Markdown)),
            QString::fromStdString(table.Text(row, leftSumColumn, TTableFormat::Markdown)));
}

// The header cells come from tableHeads, while each body row has as many cells as the table has
// columns.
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
    // Steps down half a point at a time. At 6 points the font is taken whether it fits or not, so
    // the loop always ends.
    for (double points = titlePoints;; points -= 0.5) {
        QFont font = PageFont(TitleFace, points, true);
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

// Tries every column count from 1 to the number of figures. A cell gets the room less the gaps,
// and for its height one caption per row as well; the dots are the smaller whole ratio of cell to
// figure. Example: 4 figures of 300 by 200 pixels in 8500 by 6000 dots with 300-dot captions give
// 5 dots for one column, 13 for two, 9 for three and 6 for four, so two columns at 13. Only a
// strictly larger count replaces the best, so ties keep fewer columns. With no figures, or none
// fitting even one dot, the result stays one column at one dot.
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
    // Starts at 1 by 1, so an empty list still gives ChooseGrid a non-zero divisor.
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
    TRichText settingText(writer, setting, width);
    settingText.Draw(painter, 0, titleHeight + gap / 3);
    const int headHeight = titleHeight + gap / 3 + settingText.Height();

    TRichText tableText(writer, TableHtml(table), width);
    // Every caption is given the height of the first row's caption, plus a third of a gap above
    // it.
    const int captionHeight = TRichText(writer, Caption(table, 0), width).Height() + gap / 3;
    // The grid's room leaves one gap under the head and another above the table.
    const QSize room(width, page.height() - headHeight - 2 * gap - tableText.Height());
    const QSize largest = LargestOf(figures);
    const TGrid grid = ChooseGrid(figures.size(), largest, room, captionHeight);

    const int count = static_cast<int>(figures.size());
    const int rows = (count + grid.Columns - 1) / grid.Columns;
    const int cellWidth = (width - (grid.Columns - 1) * gap) / grid.Columns;
    // Every cell is as tall as the largest figure, so the captions in a row line up even when the
    // figures differ in height.
    const int cellHeight = largest.height() * grid.Dots + captionHeight;
    // What the figures leave of the page goes evenly between the rows, the
    // title and the table, and below the table.
    const int spare = std::max(0, room.height() - rows * cellHeight - (rows - 1) * gap);
    // The spacing is used rows + 1 times, above each row and before the table. Splitting the spare
    // into rows + 2 shares leaves one share below the table. Example: two rows and 800 spare dots
    // give 400 between blocks and 200 at the foot.
    const int spacing = gap + spare / (rows + 2);

    int top = headHeight + spacing;
    for (int row = 0; row < rows; ++row) {
        const int first = row * grid.Columns;
        const int inRow = std::min(grid.Columns, count - first);
        // A last row that is not full is centred.
        const int rowLeft = (grid.Columns - inRow) * (cellWidth + gap) / 2;
        for (int column = 0; column < inRow; ++column) {
            const QImage& figure = figures[static_cast<std::size_t>(first + column)];
            const int left = rowLeft + column * (cellWidth + gap);
            const QSize size = figure.size() * grid.Dots;
            // Each figure is centred across its cell and set at the row's top.
            DrawFigure(painter, figure, QPoint(left + (cellWidth - size.width()) / 2, top), grid.Dots);
            TRichText caption(writer, Caption(table, static_cast<std::size_t>(first + column)), cellWidth);
            caption.Draw(painter, left, top + largest.height() * grid.Dots + gap / 3);
        }
        top += cellHeight + spacing;
    }
    tableText.Draw(painter, 0, top);
}

std::vector<QImage> TrimmedFigures(const std::vector<std::int32_t>& counts)
{
    // One drawer serves every count, at the zoom the window starts with, and the figures keep the
    // order of counts.
    TFigureImage figure(drawingArea, StartUpZoom);
    std::vector<QImage> figures;
    for (std::int32_t n : counts)
        figures.push_back(TrimWhiteMargin(figure.Draw(n), figureMargin));
    return figures;
}

} // namespace

void WriteHandout(const QString& path, const std::vector<std::int32_t>& counts)
{
    // The table and the figures are made before the PDF is begun.
    const TNumberTable table = LeftSumTable(counts);
    const std::vector<QImage> figures = TrimmedFigures(counts);
    TPdfFile pdf(theorem);
    DrawPage(pdf.Writer(), pdf.Painter(), figures, table);
    pdf.Save(path);
}
