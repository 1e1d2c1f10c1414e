/*
 * Makes the two-page worksheet and its answer sheet from one routine. WriteSheet computes exact
 * sums for 1, 7 and 255 strips and sets up one figure drawer. It also creates a TSheet, which
 * places text, figures, boxes and tables from the top down with its top_ cursor. Head and
 * OneStripPage fill the first page and SevenStripsPage the second, after NewPage. The answers flag
 * decides whether the boxes are filled, in dark red or in black. The monochrome flag also turns
 * the figures to black and white through MonochromeFigure.
 */
#include "print/Worksheet.h"

#include "app/ExactStripSums.h"
#include "output/FigureImage.h"
#include "output/WhiteMargin.h"
#include "print/MathLine.h"
#include "print/MonochromeFigure.h"
#include "print/PdfPages.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The figures at 48 pixels a unit and ten dots a pixel: a unit is 10.16 mm
// on paper and the labels' 16 pixels are 9.6 points.
constexpr std::int32_t sheetZoom = 24;
// At most ten dots a pixel; Figure lowers this when the figure would be wider than the page.
constexpr int sheetFigureDots = 10;
constexpr int sheetFigureMargin = 8;
const TImageSize sheetDrawingArea{1784, 1037};

// About 47.24 dots a millimetre, so boxHeight is 519 dots and sheetSpacing 118.
constexpr double dotsPerMm = PageDotsPerInch / 25.4;
// A box holds a stacked fraction, with room to write one by hand.
constexpr int boxHeight = static_cast<int>(11 * dotsPerMm);
constexpr int sheetSpacing = static_cast<int>(2.5 * dotsPerMm);
constexpr double sheetTextPoints = 10.5;

// Rounds to the nearest dot, so Mm(0.25) is 12.
int Mm(double mm)
{
    return static_cast<int>(std::lround(mm * dotsPerMm));
}

QString Html(const char* text)
{
    return QString::fromUtf8(text);
}

// One box to write in, with its label in front; the answer, if any, is
// printed inside it.
struct TBox {
    QString Label;
    double WidthMm = 35;
    // An empty Answer leaves the box blank on both sheets.
    TMathLine Answer;
};

// A row of the table of values: its heading, then a cell for each strip
// and one for the total, blank on the worksheet.
struct TTableRow {
    QString Heading;
    // May hold fewer cells than the table has columns; the rest are drawn empty.
    std::vector<TMathLine> Cells;
    // The total's cell is struck through where no total is asked for.
    bool HasTotal = true;
};

// The pages drawn from the top down.
class TSheet {
public:
    // Setting the pen begins the painter, with a 0.25 mm, 12-dot line for every frame and stroke.
    TSheet(TPdfFile& pdf, bool answers, bool monochrome) : pdf_(pdf), answers_(answers), monochrome_(monochrome)
    {
        pdf_.Painter().setPen(QPen(Qt::black, Mm(0.25)));
    }

    int Width() const { return pdf_.Page().width(); }

    void NewPage()
    {
        pdf_.NewPage();
        // top_ is the cursor each drawing call starts from and moves down.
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
        // Example: on a page 8504 dots wide, a 700-pixel figure gets 10 dots and a 1000-pixel one
        // gets 8.
        const int dots = std::min(sheetFigureDots, Width() / image.width());
        DrawFigure(pdf_.Painter(), image, QPoint((Width() - image.width() * dots) / 2, top_), dots);
        top_ += image.height() * dots;
    }

    // The boxes side by side on one line, each after its label.
    void Boxes(const std::vector<TBox>& boxes, int indent)
    {
        int left = indent;
        for (const TBox& box : boxes) {
            TRichText label(pdf_.Writer(), box.Label, 0, sheetTextPoints);
            // Labels are unwrapped and centred on the box's height. Each frame starts 1.5 mm after
            // its label, and the next label starts 6 mm after the frame.
            label.Draw(pdf_.Painter(), left, top_ + (boxHeight - label.Height()) / 2);
            left += label.IdealWidth() + Mm(1.5);
            const QRect frame(left, top_, Mm(box.WidthMm), boxHeight);
            Frame(frame, box.Answer);
            left = frame.right() + Mm(6);
        }
        // The whole line takes exactly one box's height.
        top_ += boxHeight;
    }

    // The table of values, laid across the page as a textbook's is: the
    // headings in the first column, the strips' numbers k in the first row.
    void ValueTable(const std::vector<QString>& numbers, const std::vector<TTableRow>& rows)
    {
        const int headingWidth = Mm(42);
        const int totalWidth = Mm(21);
        // numbers ends with the total's heading, so its size less one is the count of strip
        // columns. Example: 7 strips and 合計 give eight numbers; on a page 8504 dots wide, taking
        // away 42 and 21 mm leaves 5528 dots, so each strip column is 789 dots.
        const int cellWidth = (Width() - headingWidth - totalWidth) / static_cast<int>(numbers.size() - 1);
        const auto cell = [&](std::size_t column, int top, int height) {
            // Column 0 holds the headings, column numbers.size() holds the total, and the columns
            // between hold the strips.
            const int left = column == 0 ? 0 : headingWidth + static_cast<int>(column - 1) * cellWidth;
            const int width = column == 0 ? headingWidth : column == numbers.size() ? totalWidth : cellWidth;
            return QRect(left, top, width, height);
        };
        QPainter& painter = pdf_.Painter();
        const int numberRow = Mm(7.5);
        // Runs up to numbers.size() inclusive: cell 0 reads k, and cell c reads numbers[c − 1].
        for (std::size_t c = 0; c <= numbers.size(); ++c) {
            const QRect frame = cell(c, top_, numberRow);
            painter.drawRect(frame);
            CentredText(frame, c == 0 ? Html("k") : numbers[c - 1]);
        }
        top_ += numberRow;
        for (const TTableRow& row : rows) {
            const QRect heading = cell(0, top_, boxHeight);
            painter.drawRect(heading);
            CentredText(heading, row.Heading);
            for (std::size_t c = 1; c <= numbers.size(); ++c) {
                const QRect frame = cell(c, top_, boxHeight);
                // Where no total is asked for, the total's cell gets a diagonal stroke and no
                // answer.
                if (c == numbers.size() && !row.HasTotal) {
                    painter.drawRect(frame);
                    painter.drawLine(frame.bottomLeft(), frame.topRight());
                } else {
                    // Cells past the end of the row's list come out as empty frames.
                    Frame(frame, c - 1 < row.Cells.size() ? row.Cells[c - 1] : TMathLine());
                }
            }
            top_ += boxHeight;
        }
    }

    // A box the width of the page for a few lines of words, the answer's
    // last line a line of numbers.
    void WritingBox(double heightMm, const QString& answer, const TMathLine& conclusion, int indent)
    {
        const QRect frame(indent, top_, Width() - indent, Mm(heightMm));
        pdf_.Painter().drawRect(frame);
        // The worksheet shows only the frame. The answer sheet fills it: the words are inset 2 mm,
        // and the conclusion line, one box high, comes 1 mm below them.
        if (answers_) {
            const int inside = frame.width() - Mm(4);
            TRichText text(pdf_.Writer(), QString("<span style=\"color:%1\">%2</span>").arg(AnswerColour().name(), answer), inside,
                sheetTextPoints);
            text.Draw(pdf_.Painter(), frame.left() + Mm(2), frame.top() + Mm(1.5));
            const QRect last(frame.left() + Mm(2), frame.top() + Mm(1.5) + text.Height() + Mm(1), inside, boxHeight);
            conclusion.Draw(pdf_.Writer(), pdf_.Painter(), last, Qt::AlignLeft, sheetTextPoints, AnswerColour());
        }
        // The frame keeps its fixed height whatever the answer's length.
        top_ += frame.height();
    }

private:
    // Answers are dark red, or black for a black-only printer.
    QColor AnswerColour() const { return monochrome_ ? QColor(Qt::black) : QColor(0xd0, 0, 0); }

    void CentredText(const QRect& cell, const QString& html)
    {
        TMathLine(html).Draw(pdf_.Writer(), pdf_.Painter(), cell, Qt::AlignCenter, sheetTextPoints, Qt::black);
    }

    void Frame(const QRect& frame, const TMathLine& answer)
    {
        pdf_.Painter().drawRect(frame);
        // Boxes on the worksheet, and boxes with no answer on the answer sheet, show only the
        // frame.
        if (answers_ && !answer.IsEmpty())
            answer.Draw(pdf_.Writer(), pdf_.Painter(), frame, Qt::AlignCenter, sheetTextPoints, AnswerColour());
    }

    TPdfFile& pdf_;
    bool answers_;
    bool monochrome_;
    int top_ = 0;
};

// The exact numbers for the answers: 1 and 7 strips, and 255 for the
// last question.
struct TAnswers {
    // Each set of sums is built once and read by both pages.
    TExactStripSums One{1};
    TExactStripSums Seven{7};
    TExactStripSums Many{255};
};

TMathLine Exact(const TFraction& value)
{
    return TMathLine().Number(value);
}

TMathLine WithDecimal(const TFraction& value)
{
    return TMathLine().NumberAndDecimal(value);
}

// Questions' boxes are indented 6 mm under their text.
const int questionIndent = Mm(6);

// A question after the space before it, with its boxes to come below it.
void Ask(TSheet& sheet, const char* number, const char* text)
{
    // A space first, then the bold number with the question wrapped to the page, then half a space
    // before the boxes the caller adds.
    sheet.Space(sheetSpacing);
    sheet.Text(QString("<b>%1</b>　%2").arg(Html(number), Html(text)));
    sheet.Space(sheetSpacing / 2);
}

// A short question with its boxes on the same line.
void AskOnOneLine(TSheet& sheet, const char* number, const char* text, std::vector<TBox> boxes)
{
    sheet.Space(sheetSpacing);
    // The number and the question are joined to the first box's label so they share its line.
    // boxes must not be empty, and it is taken by value so it can be changed.
    boxes.front().Label = QString("<b>%1</b>　%2　%3").arg(Html(number), Html(text), boxes.front().Label);
    sheet.Boxes(boxes, 0);
}

void Head(TSheet& sheet, bool answers)
{
    sheet.Text(Html(answers ? "<b>定積分と区分求積法　ワークシート　解答</b>" : "<b>定積分と区分求積法　ワークシート</b>"), 15);
    sheet.Space(sheetSpacing);
    // Boxes for class, number and name, 14, 14 and 62 mm wide, starting 50 mm in.
    sheet.Boxes({{Html("組"), 14, {}}, {Html("番号"), 14, {}}, {Html("氏名"), 62, {}}}, Mm(50));
    sheet.Space(sheetSpacing);
    sheet.Text(Html("関数 f(x) ＝ −(1/24)x<sup>2</sup> ＋ (1/2)x の区間 a ≦ x ≦ b での定積分を、"
                    "短冊の面積の和で考える。ここでは <b>a&nbsp;＝&nbsp;1、b&nbsp;＝&nbsp;4.5</b> とする。"
                    "区間を n 等分すると、短冊の幅は <b>Δx ＝ (b − a)／n</b> で、"
                    "左から k 番目（k ＝ 0, 1, …, n − 1）の短冊の高さは、その左端 x<sub>k</sub> ＝ a ＋ kΔx での値 f(x<sub>k</sub>) である。"
                    "F(x) ＝ −(1/72)x<sup>3</sup> ＋ (1/4)x<sup>2</sup> ＋ C は f(x) の原始関数の一つで、"
                    "図では C ＝ −7 としている。図の 1 目盛りは 1（約 1 cm）。答えが分数になるときは、既約分数で答えよ。"));
}

void OneStripPage(TSheet& sheet, TFigureImage& figure, const TAnswers& a)
{
    // The only strip when n is 1.
    const TExactStrip& strip = a.One.Strips().front();
    sheet.Space(sheetSpacing);
    sheet.Text(Html("<b>1　短冊が 1 本のとき（n ＝ 1）</b>"), 12);
    sheet.Space(sheetSpacing);
    sheet.Figure(TrimWhiteMargin(figure.Draw(1), sheetFigureMargin));
    AskOnOneLine(sheet, "問1", "短冊の幅 Δx を求めよ。", {{Html("Δx ＝"), 35, Exact(*a.One.Width())}});
    Ask(sheet, "問2", "短冊の高さ f(1) と、短冊の面積 f(1)Δx を求めよ。");
    sheet.Boxes({{Html("f(1) ＝"), 35, Exact(strip.Height)}, {Html("f(1)Δx ＝"), 35, Exact(strip.Area)}}, questionIndent);
    Ask(sheet, "問3", "図の下のグラフで、点 (1, F(1)) から接線に沿って右へ Δx 進むと、x ＝ 4.5 の太い縦線の長さだけ上がる。"
        "接線の傾きが F′(1) ＝ f(1) であることから、この上がりの長さを求めよ。また、それは問2のどの値と等しいか。");
    sheet.Boxes({{Html("上がり ＝"), 35, Exact(strip.Area)}, {Html("等しい値"), 60, Html("短冊の面積 f(1)Δx")}}, questionIndent);
    Ask(sheet, "問4", "F(a) ＝ F(1) と F(b) ＝ F(4.5) を求め、F の増加 F(b) − F(a) を求めよ。"
        "また、短冊の面積との差 {F(b) − F(a)} − f(1)Δx を求めよ。");
    sheet.Boxes({{Html("F(1) ＝"), 28, Exact(TExactStripSums::PrimitiveAtStart())},
                    {Html("F(4.5) ＝"), 28, Exact(TExactStripSums::PrimitiveAtEnd())},
                    {Html("F(b) − F(a) ＝"), 40, WithDecimal(TExactStripSums::Exact())}},
        questionIndent);
    sheet.Space(sheetSpacing / 2);
    sheet.Boxes({{Html("差 ＝"), 40, WithDecimal(a.One.Difference())}}, questionIndent);
}

void SevenStripsPage(TSheet& sheet, TFigureImage& figure, const TAnswers& a)
{
    sheet.Text(Html("<b>2　短冊が 7 本のとき（n ＝ 7）</b>"), 12);
    sheet.Space(sheetSpacing);
    sheet.Figure(TrimWhiteMargin(figure.Draw(7), sheetFigureMargin));
    AskOnOneLine(sheet, "問5", "短冊の幅 Δx を求めよ。", {{Html("Δx ＝"), 35, Exact(*a.Seven.Width())}});
    Ask(sheet, "問6", "表を完成させよ。F の増加は、図の下のグラフで各短冊の右端にある縦線全体（太線とその上の細線）の長さである。");
    std::vector<QString> numbers;
    // The left ends and heights have no total, so their total cells are struck through.
    TTableRow left{Html("左端 x<sub>k</sub>"), {}, false};
    TTableRow height{Html("高さ f(x<sub>k</sub>)"), {}, false};
    TTableRow area{Html("面積 f(x<sub>k</sub>)Δx"), {}};
    TTableRow increase{Html("<div align=\"center\">F の増加<br>F(x<sub>k</sub>＋Δx) − F(x<sub>k</sub>)</div>"), {}};
    for (const TExactStrip& strip : a.Seven.Strips()) {
        numbers.push_back(QString::number(strip.Index));
        left.Cells.push_back(Exact(strip.Left));
        height.Cells.push_back(Exact(strip.Height));
        area.Cells.push_back(Exact(strip.Area));
        increase.Cells.push_back(Exact(strip.Increase));
    }
    numbers.push_back(Html("合計"));
    // The totals are appended after the seven strips, so they land in the eighth cell, under the
    // total's heading.
    area.Cells.push_back(Exact(a.Seven.LeftSum()));
    increase.Cells.push_back(Exact(a.Seven.TotalIncrease()));
    sheet.ValueTable(numbers, {left, height, area, increase});
    Ask(sheet, "問7", "面積の和 S<sub>7</sub> と F(b) − F(a) の差を求め、問4の差と比べよ。");
    // Answers given as HTML become one-piece TMathLines through the implicit constructor.
    sheet.Boxes({{Html("差 ＝"), 40, WithDecimal(a.Seven.Difference())},
                    {Html("わかること"), 80, Html("n ＝ 1 のときの差（≈ %1）より小さい").arg(DecimalText(a.One.Difference()))}},
        questionIndent);
    Ask(sheet, "問8", "n をさらに大きくすると、上のグラフの短冊の面積の和と、下のグラフで y 軸に積み上げた太線はそれぞれどうなるか。"
        "そこから、定積分 ∫<sub>a</sub><sup>b</sup> f(x) dx と F(b) − F(a) の間にどんな関係があるといえるか。");
    // A 24 mm box. Its answer quotes the 255-strip sum and difference and ends with the exact F(b)
    // − F(a).
    sheet.WritingBox(24,
        Html("面積の和は f のグラフと x 軸の間の部分の面積に近づき（n ＝ 255 で ≈ %1、差は ≈ %2）、"
             "積み上げた太線は y 軸の F(a) から F(b) までを埋めていく。よって")
            .arg(DecimalText(a.Many.LeftSum()), DecimalText(a.Many.Difference())),
        TMathLine(Html("∫<sub>a</sub><sup>b</sup> f(x) dx ＝ F(b) − F(a) ＝ ")).Number(TExactStripSums::Exact()).Text(Html("　となる。")),
        questionIndent);
}

void WriteSheet(const QString& path, bool answers, bool monochrome)
{
    const TAnswers numbers;
    // One figure drawer serves both pages, at sheetZoom.
    TFigureImage figure(sheetDrawingArea, sheetZoom);
    TPdfFile pdf(Html(answers ? "定積分と区分求積法　ワークシート　解答" : "定積分と区分求積法　ワークシート"));
    TSheet sheet(pdf, answers, monochrome);
    Head(sheet, answers);
    // The one-strip questions finish the first page, and the seven-strip ones fill the second.
    OneStripPage(sheet, figure, numbers);
    sheet.NewPage();
    SevenStripsPage(sheet, figure, numbers);
    pdf.Save(path);
}

} // namespace

void WriteWorksheet(const QString& path, bool monochrome)
{
    // The same pages with blank boxes; WriteAnswers fills them in.
    WriteSheet(path, false, monochrome);
}

void WriteAnswers(const QString& path, bool monochrome)
{
    WriteSheet(path, true, monochrome);
}
