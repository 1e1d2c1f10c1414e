/*
 * Paints a panel itself. TQtPanel keeps the caption, colours and bevel, and each setter stores its
 * value and asks for a repaint. The widget's paint event reads those values back through its
 * friend pointer to fill the background, draw the bevel lines and centre the caption inside them.
 */
#include "vcl/platform/qt/QtPanel.h"

#include <QPainter>

namespace {

constexpr int bevelWidth = 1;
const QColor bevelHighlight(255, 255, 255);
const QColor bevelShadow(160, 160, 160);

} // namespace

class TQtPanelWidget : public QWidget {
public:
    TQtPanelWidget(TQtPanel* panel, QWidget* parent) : QWidget(parent), panel_(panel) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(panel_->color_));
        DrawBevel(painter);
        // Any bevel but nbNone moves the text in by the bevel's width: a 100x30 panel gets a 98x28
        // text area at (1, 1).
        const int inset = panel_->bevel_ != nbNone ? bevelWidth : 0;
        const QRect textArea = rect().adjusted(inset, inset, -inset, -inset);
        painter.setPen(ToQColor(panel_->textColor_));
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(panel_->caption_));
    }

private:
    void DrawBevel(QPainter& painter)
    {
        if (panel_->bevel_ != nbRaised && panel_->bevel_ != nbLowered)
            return;
        const bool raised = panel_->bevel_ == nbRaised;
        // These are the last pixel column and row, so the right and bottom lines fall inside the
        // widget.
        const int right = width() - 1;
        const int bottom = height() - 1;
        // A raised bevel is light above and to the left and dark to the right and below; a lowered
        // one swaps the two.
        painter.setPen(raised ? bevelHighlight : bevelShadow);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(raised ? bevelShadow : bevelHighlight);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    }

    TQtPanel* panel_;
};

TQtPanel::TQtPanel(QWidget* parent) : TQtNativeControl(new TQtPanelWidget(this, parent))
{
}

void TQtPanel::SetText(const std::string& text)
{
    caption_ = text;
    Widget()->update();
}

void TQtPanel::SetColor(TColor color)
{
    color_ = color;
    TQtNativeControl::SetColor(color);
}

void TQtPanel::SetFont(const TFontSpec& font, TColor textColor)
{
    textColor_ = textColor;
    TQtNativeControl::SetFont(font, textColor);
    Widget()->update();
}

void TQtPanel::SetBevel(TNativeBevel bevel)
{
    bevel_ = bevel;
    Widget()->update();
}
