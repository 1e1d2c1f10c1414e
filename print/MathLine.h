#pragma once
#include "vcl/core/Fraction.h"

#include <QColor>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// A line of a printed page whose numbers are exact, set as a Japanese
// textbook sets them: an integer as an integer, a fraction stacked, its
// numerator over a bar over its denominator, a negative one with the sign
// before it; words between them are rich text. The bar lies at the middle
// of the line of words, where the minus sign is.
class TMathLine {
public:
    TMathLine() = default;
    // Words alone, as a line of rich text.
    TMathLine(const QString& html) { Text(html); }

    TMathLine& Text(const QString& html);
    TMathLine& Number(const TFraction& value);
    // The number and then its decimal in brackets, (≈ 0.4583), four digits
    // for comparing it with another at a glance.
    TMathLine& NumberAndDecimal(const TFraction& value);

    bool IsEmpty() const { return pieces_.empty(); }

    // Drawn in the colour, aligned in the area as the flags say.
    void Draw(QPdfWriter& writer, QPainter& painter, const QRect& area, Qt::Alignment alignment, double points, const QColor& colour) const;

private:
    struct TPiece {
        QString Html;
        std::optional<TFraction> Fraction;
    };

    // The size on the writer's pages with words of the given size.
    QSize Size(QPdfWriter& writer, double points) const;

    std::vector<TPiece> pieces_;
};

// The value as a decimal of four significant digits, with a minus sign.
QString DecimalText(const TFraction& value);
