#include "print/Worksheet.h"

#include "output/FigureImage.h"
#include "output/IntegralTables.h"
#include "output/WhiteMargin.h"
#include "print/MonochromeFigure.h"
#include "print/PdfPages.h"

#include <QAbstractTextDocumentLayout>
#include <QPen>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The figures at 48 pixels a unit and ten dots a pixel: a unit is 10.16 mm
// on paper and the labels' 16 pixels are 9.6 points.
constexpr std::int32_t sheetZoom = 24;
constexpr int sheetFigureDots = 10;
constexpr int sheetFigureMargin = 8;
const TImageSize sheetDrawingArea{1784, 1037};

constexpr double dotsPerMm = PageDotsPerInch / 25.4;
constexpr int boxHeight = static_cast<int>(10 * dotsPerMm);
constexpr int rowHeight = static_cast<int>(7 * dotsPerMm);
constexpr int sheetSpacing = static_cast<int>(2.5 * dotsPerMm);
constexpr double sheetTextPoints = 10.5;

int Mm(double mm)
{
    return static_cast<int>(std::lround(mm * dotsPerMm));
}

QString Html(const char* text)
{
    return QString::fromUtf8(text);
}

// A number as the tables print it for reading, without trailing zeros.
QString Number(const TNumberTable& table, std::size_t row, std::size_t column)
{
    QString text = QString::fromStdString(table.Text(row, column, TTableFormat::Markdown));
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

// One box to write in, with its label in front; the answer, if any, is
// printed inside it.
struct TBox {
    QString Label;
    double WidthMm = 35;
    QString Answer;
};

// The pages drawn from the top down.
class TSheet {
public:
    TSheet(TPdfFile& pdf, bool answers, bool monochrome) : pdf_(pdf), answers_(answers), monochrome_(monochrome)
    {
        pdf_.Painter().setPen(QPen(Qt::black, Mm(0.25)));
    }

    int Width() const { return pdf_.Page().width(); }

    void NewPage()
    {
        pdf_.NewPage();
        top_ = 0;
    }

    void Space(int dots) { top_ += dots; }

    void Text(const QString& html, double points = sheetTextPoints, int indent = 0)
    {
        TRichText text(pdf_.Writer(), html, Width() - indent, points);
        text.Draw(pdf_.Painter(), indent, top_);
        top_ += text.Height();
    }

    void Figure(const QImage& figure)
    {
        const QImage image = monochrome_ ? MonochromeFigure(figure) : figure;
        const int dots = std::min(sheetFigureDots, Width() / image.width());
        DrawFigure(pdf_.Painter(), image, QPoint((Width() - image.width() * dots) / 2, top_), dots);
        top_ += image.height() * dots;
    }

    // The boxes side by side on one line, each after its label.
    void Boxes(const std::vector<TBox>& boxes, int indent)
    {
        int left = indent;
        for (const TBox& box : boxes) {
            TRichText label(pdf_.Writer(), box.Label, Width(), sheetTextPoints);
            const int labelWidth = LabelWidth(box.Label);
            label.Draw(pdf_.Painter(), left, top_ + (boxHeight - label.Height()) / 2);
            left += labelWidth + Mm(1.5);
            const QRect frame(left, top_, Mm(box.WidthMm), boxHeight);
            Frame(frame, box.Answer);
            left = frame.right() + Mm(6);
        }
        top_ += boxHeight;
    }

    // A table to fill in: the headers, then the rows, whose cells are
    // blank on the worksheet and hold the answers on the answer sheet.
    void Grid(const std::vector<QString>& headers, const std::vector<double>& widthsMm, const std::vector<std::vector<QString>>& rows,
        std::size_t givenColumns)
    {
        int left = (Width() - Mm(Sum(widthsMm))) / 2;
        QPainter& painter = pdf_.Painter();
        for (std::size_t c = 0; c < headers.size(); ++c) {
            const QRect cell(left, top_, Mm(widthsMm[c]), rowHeight + Mm(2));
            painter.drawRect(cell);
            CentredText(cell, headers[c]);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const QRect below(left, cell.bottom() + static_cast<int>(r) * rowHeight, cell.width(), rowHeight);
                // The first columns are given; the others are the pupil's.
                if (c < givenColumns) {
                    painter.drawRect(below);
                    CentredText(below, rows[r][c]);
                } else {
                    Frame(below, rows[r][c]);
                }
            }
            left += cell.width();
        }
        top_ += rowHeight + Mm(2) + static_cast<int>(rows.size()) * rowHeight;
    }

    // A box the width of the page for a few lines of words.
    void WritingBox(double heightMm, const QString& answer, int indent)
    {
        const QRect frame(indent, top_, Width() - indent, Mm(heightMm));
        pdf_.Painter().drawRect(frame);
        if (answers_ && !answer.isEmpty()) {
            TRichText text(pdf_.Writer(), AnswerHtml(answer), frame.width() - Mm(4), sheetTextPoints);
            text.Draw(pdf_.Painter(), frame.left() + Mm(2), frame.top() + Mm(1.5));
        }
        top_ += frame.height();
    }

private:
    static double Sum(const std::vector<double>& values)
    {
        double sum = 0;
        for (double value : values)
            sum += value;
        return sum;
    }

    QString AnswerHtml(const QString& text) const
    {
        return QString("<span style=\"color:%1\">%2</span>").arg(monochrome_ ? "#000000" : "#d00000", text);
    }

    int LabelWidth(const QString& html) const
    {
        QTextDocument measure;
        measure.documentLayout()->setPaintDevice(&pdf_.Writer());
        measure.setDefaultFont(PageFont(TextFace, sheetTextPoints, false));
        measure.setDocumentMargin(0);
        measure.setHtml(html);
        return static_cast<int>(std::ceil(measure.idealWidth()));
    }

    void CentredText(const QRect& cell, const QString& html)
    {
        if (html.isEmpty())
            return;
        TRichText text(pdf_.Writer(), "<div align=\"center\">" + html + "</div>", cell.width(), sheetTextPoints);
        text.Draw(pdf_.Painter(), cell.left(), cell.top() + (cell.height() - text.Height()) / 2);
    }

    void Frame(const QRect& frame, const QString& answer)
    {
        pdf_.Painter().drawRect(frame);
        if (answers_)
            CentredText(frame, AnswerHtml(answer));
    }

    TPdfFile& pdf_;
    bool answers_;
    bool monochrome_;
    int top_ = 0;
};

// The program's numbers for the answers: the tables of 1, 7 and 255 strips
// and each strip of 1 and of 7.
struct TAnswers {
    TNumberTable Sums = LeftSumTable({1, 7, 255});
    TNumberTable OneStrip = StripTable(1);
    TNumberTable SevenStrips = StripTable(7);
};

// The columns of the tables.
enum : std::size_t { nColumn, widthColumn, sumColumn, exactColumn, differenceColumn, shareColumn };
enum : std::size_t { indexColumn, leftColumn, heightColumn, areaColumn, increaseColumn };
// The rows of the left sums.
enum : std::size_t { oneRow, sevenRow, manyRow };

const int questionIndent = Mm(6);

// A question after the space before it, with its boxes to come below it.
void Ask(TSheet& sheet, const char* number, const char* text)
{
    sheet.Space(sheetSpacing);
    sheet.Text(QString("<b>%1</b>　%2").arg(Html(number), Html(text)));
    sheet.Space(sheetSpacing / 2);
}

void Head(TSheet& sheet, bool answers)
{
    sheet.Text(Html(answers ? "<b>定積分と区分求積法　ワークシート　解答</b>" : "<b>定積分と区分求積法　ワークシート</b>"), 15);
    sheet.Space(sheetSpacing);
    sheet.Boxes({{Html("組"), 14, {}}, {Html("番号"), 14, {}}, {Html("氏名"), 62, {}}}, Mm(50));
    sheet.Space(sheetSpacing);
    sheet.Text(Html("関数 f(x) ＝ −(1/24)x<sup>2</sup> ＋ (1/2)x の区間 a ≦ x ≦ b での定積分を、"
                    "短冊の面積の和で考える。ここでは <b>a&nbsp;＝&nbsp;1、b&nbsp;＝&nbsp;4.5</b> とする。"
                    "区間を n 等分すると、短冊の幅は <b>Δx ＝ (b − a)／n</b> で、"
                    "左から k 番目（k ＝ 0, 1, …, n − 1）の短冊の高さは、その左端 x<sub>k</sub> ＝ a ＋ kΔx での値 f(x<sub>k</sub>) である。"
                    "F(x) ＝ −(1/72)x<sup>3</sup> ＋ (1/4)x<sup>2</sup> ＋ C は f(x) の原始関数の一つで、"
                    "図では C ＝ −7 としている。図の 1 目盛りは 1（約 1 cm）。"));
}

void OneStripPage(TSheet& sheet, TFigureImage& figure, const TAnswers& a)
{
    sheet.Space(sheetSpacing);
    sheet.Text(Html("<b>1　短冊が 1 本のとき（n ＝ 1）</b>"), 12);
    sheet.Space(sheetSpacing);
    sheet.Figure(TrimWhiteMargin(figure.Draw(1), sheetFigureMargin));
    Ask(sheet, "問1", "短冊の幅 Δx を求めよ。");
    sheet.Boxes({{Html("Δx ＝"), 35, Number(a.Sums, oneRow, widthColumn)}}, questionIndent);
    Ask(sheet, "問2", "短冊の高さ f(1) と、短冊の面積 f(1)Δx を求めよ。");
    sheet.Boxes({{Html("f(1) ＝"), 35, Number(a.OneStrip, 0, heightColumn)}, {Html("f(1)Δx ＝"), 35, Number(a.OneStrip, 0, areaColumn)}},
        questionIndent);
    Ask(sheet, "問3", "図の下のグラフで、点 (1, F(1)) から接線に沿って右へ Δx 進むと、x ＝ 4.5 の太い縦線の長さだけ上がる。"
        "接線の傾きが F′(1) ＝ f(1) であることから、この上がりの長さを求めよ。また、それは問2のどの値と等しいか。");
    sheet.Boxes({{Html("上がり ＝"), 35, Number(a.OneStrip, 0, areaColumn)}, {Html("等しい値"), 60, Html("短冊の面積 f(1)Δx")}},
        questionIndent);
    Ask(sheet, "問4", "F の増加 F(b) − F(a) ＝ F(4.5) − F(1) を求めよ。また、短冊の面積との差 {F(b) − F(a)} − f(1)Δx を求めよ。");
    sheet.Boxes({{Html("F(b) − F(a) ＝"), 35, Number(a.Sums, oneRow, exactColumn)}, {Html("差 ＝"), 35, Number(a.Sums, oneRow, differenceColumn)}},
        questionIndent);
}

void SevenStripsPage(TSheet& sheet, TFigureImage& figure, const TAnswers& a)
{
    sheet.Text(Html("<b>2　短冊が 7 本のとき（n ＝ 7）</b>"), 12);
    sheet.Space(sheetSpacing);
    sheet.Figure(TrimWhiteMargin(figure.Draw(7), sheetFigureMargin));
    Ask(sheet, "問5", "短冊の幅 Δx を求めよ。");
    sheet.Boxes({{Html("Δx ＝"), 35, Number(a.Sums, sevenRow, widthColumn)}}, questionIndent);
    Ask(sheet, "問6", "表を完成させよ。F の増加は、図の下のグラフで各短冊の右端にある縦線全体（太線とその上の細線）の長さである。");
    std::vector<std::vector<QString>> rows;
    for (std::size_t k = 0; k < 7; ++k)
        rows.push_back({QString::number(k), Number(a.SevenStrips, k, leftColumn), Number(a.SevenStrips, k, heightColumn),
            Number(a.SevenStrips, k, areaColumn), Number(a.SevenStrips, k, increaseColumn)});
    rows.push_back({Html("合計"), {}, {}, Number(a.SevenStrips, 7, areaColumn), Number(a.SevenStrips, 7, increaseColumn)});
    sheet.Grid({"k", Html("左端 x<sub>k</sub>"), Html("高さ f(x<sub>k</sub>)"), Html("面積 f(x<sub>k</sub>)Δx"),
                   Html("F の増加 F(x<sub>k</sub>＋Δx) − F(x<sub>k</sub>)")},
        {14, 30, 32, 36, 56}, rows, 1);
    Ask(sheet, "問7", "面積の和 S<sub>7</sub> と F(b) − F(a) の差を求め、問4の差と比べよ。");
    sheet.Boxes({{Html("差 ＝"), 35, Number(a.Sums, sevenRow, differenceColumn)}, {Html("わかること"), 80, Html("n ＝ 1 のときの差 %1 より小さい").arg(Number(a.Sums, oneRow, differenceColumn))}},
        questionIndent);
    Ask(sheet, "問8", "n をさらに大きくすると、上のグラフの短冊の面積の和と、下のグラフで y 軸に積み上げた太線はそれぞれどうなるか。"
        "そこから、定積分 ∫<sub>a</sub><sup>b</sup> f(x) dx と F(b) − F(a) の間にどんな関係があるといえるか。");
    sheet.WritingBox(24,
        QString::fromUtf8("面積の和は f のグラフと x 軸の間の部分の面積に近づき（n ＝ 255 で %1、差は %2）、"
                          "積み上げた太線は y 軸の F(a) から F(b) までを埋めていく。"
                          "よって ∫<sub>a</sub><sup>b</sup> f(x) dx ＝ F(b) − F(a) ＝ %3 となる。")
            .arg(Number(a.Sums, manyRow, sumColumn), Number(a.Sums, manyRow, differenceColumn), Number(a.Sums, oneRow, exactColumn)),
        questionIndent);
}

void WriteSheet(const QString& path, bool answers, bool monochrome)
{
    const TAnswers numbers;
    TFigureImage figure(sheetDrawingArea, sheetZoom);
    TPdfFile pdf(Html(answers ? "定積分と区分求積法　ワークシート　解答" : "定積分と区分求積法　ワークシート"));
    TSheet sheet(pdf, answers, monochrome);
    Head(sheet, answers);
    OneStripPage(sheet, figure, numbers);
    sheet.NewPage();
    SevenStripsPage(sheet, figure, numbers);
    pdf.Save(path);
}

} // namespace

void WriteWorksheet(const QString& path, bool monochrome)
{
    WriteSheet(path, false, monochrome);
}

void WriteAnswers(const QString& path, bool monochrome)
{
    WriteSheet(path, true, monochrome);
}
