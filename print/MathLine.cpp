/*
 * Builds a line as a list of pieces through chained calls to Text, Number and NumberAndDecimal.
 * Size and Draw walk the same pieces with the same measures: fractions through TStack and words
 * through unwrapped TRichText, in the writer's dots. The width Draw advances by therefore matches
 * the width Size reports. Every piece is centred on one middle height, which is where each
 * fraction's bar lies.
 */
#include "print/MathLine.h"

#include "print/PdfPages.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar minusSign(0x2212);

// Swaps the ASCII hyphen for the minus sign, so −3 prints with a true minus.
QString Integer(std::int64_t value)
{
    return QString::number(value).replace('-', minusSign);
}

// The fraction's parts in the words' face, measured in the writer's dots.
struct TStack {
    // The numerator's sign is removed because Number puts it before the fraction as a text piece.
    // The spacing scales with the line height: with 100 dots there are 12 between bar and digits,
    // a 5-dot bar, 8 of overhang on each side and 12 outside. Numbers 50 and 60 dots wide then
    // give a bar of 76 and a width of 100.
    TStack(QPdfWriter& writer, const TFraction& value, double points)
        : Font(PageFont(TextFace, points, false)), Top(Integer(value.Numerator()).remove(minusSign)), Bottom(Integer(value.Denominator()))
    {
        const QFontMetricsF metrics(Font, &writer);
        const double em = metrics.height();
        Digits = metrics.capHeight();
        Gap = em * 0.12;
        // At least one dot, so a small font still draws a bar.
        Bar = std::max(1.0, em * 0.05);
        Overhang = em * 0.08;
        Side = em * 0.12;
        TopWidth = metrics.horizontalAdvance(Top);
        BottomWidth = metrics.horizontalAdvance(Bottom);
    }

    double BarWidth() const { return std::max(TopWidth, BottomWidth) + 2 * Overhang; }
    double Width() const { return BarWidth() + 2 * Side; }
    double Height() const { return 2 * (Digits + Gap) + Bar; }

    // Drawn with the bar's middle at the height given.
    void Draw(QPainter& painter, double left, double middle, const QColor& colour) const
    {
        painter.save();
        painter.setFont(Font);
        painter.setPen(colour);
        const double barLeft = left + Side;
        painter.fillRect(QRectF(barLeft, middle - Bar / 2, BarWidth(), Bar), colour);
        // The baselines are set so the numerator's digits end Gap above the bar and the
        // denominator's cap height begins Gap below it, each number centred on the bar.
        painter.drawText(QPointF(barLeft + (BarWidth() - TopWidth) / 2, middle - Bar / 2 - Gap), Top);
        painter.drawText(QPointF(barLeft + (BarWidth() - BottomWidth) / 2, middle + Bar / 2 + Gap + Digits), Bottom);
        painter.restore();
    }

    QFont Font;
    QString Top;
    QString Bottom;
    double Digits;
    double Gap;
    double Bar;
    double Overhang;
    double Side;
    double TopWidth;
    double BottomWidth;
};

} // namespace

TMathLine& TMathLine::Text(const QString& html)
{
    pieces_.push_back({html, std::nullopt});
    return *this;
}

TMathLine& TMathLine::Number(const TFraction& value)
{
    // A whole number goes out as plain text, never stacked. A negative fraction becomes two
    // pieces: −7/24 gives a text "−" and then 7 over 24.
    if (value.IsInteger())
        return Text(Integer(value.Numerator()));
    if (value.Numerator() < 0)
        Text(minusSign);
    pieces_.push_back({{}, value});
    return *this;
}

TMathLine& TMathLine::NumberAndDecimal(const TFraction& value)
{
    Number(value);
    return Text(QString("&nbsp;(≈&nbsp;%1)").arg(DecimalText(value)));
}

QString DecimalText(const TFraction& value)
{
    // The 'g' format keeps four significant digits, so 11/24 gives 0.4583; very small or very
    // large values come out in exponent form.
    return QString::number(value.ToDouble(), 'g', 4).replace('-', minusSign);
}

QSize TMathLine::Size(QPdfWriter& writer, double points) const
{
    double width = 0;
    double height = 0;
    for (const TPiece& piece : pieces_) {
        if (piece.Fraction) {
            const TStack stack(writer, *piece.Fraction, points);
            width += stack.Width();
            height = std::max(height, stack.Height());
        } else {
            // A width of 0 lays the words out unwrapped, so IdealWidth is their natural width.
            const TRichText text(writer, piece.Html, 0, points);
            width += text.IdealWidth();
            height = std::max(height, static_cast<double>(text.Height()));
        }
    }
    // Rounded up, so the whole line fits in the size reported.
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void TMathLine::Draw(QPdfWriter& writer, QPainter& painter, const QRect& area, Qt::Alignment alignment, double points, const QColor& colour) const
{
    const QSize size = Size(writer, points);
    double left = area.left();
    if (alignment & Qt::AlignHCenter)
        left += (area.width() - size.width()) / 2.0;
    // Without AlignVCenter the middle sits half the line's height below the area's top, so the
    // line hangs from the top of the area.
    const double middle = area.top() + ((alignment & Qt::AlignVCenter) ? area.height() / 2.0 : size.height() / 2.0);
    for (const TPiece& piece : pieces_) {
        if (piece.Fraction) {
            const TStack stack(writer, *piece.Fraction, points);
            stack.Draw(painter, left, middle, colour);
            left += stack.Width();
        } else {
            // The span gives the words the line's colour, as the fraction pieces get it from the
            // pen.
            TRichText text(writer, QString("<span style=\"color:%1\">%2</span>").arg(colour.name(), piece.Html), 0, points);
            // Each word piece is centred on the middle, rounded to whole dots.
            text.Draw(painter, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(middle - text.Height() / 2.0)));
            left += text.IdealWidth();
        }
    }
}
