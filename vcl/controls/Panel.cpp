#include "vcl/controls/Panel.h"

#include "vcl/controls/ControlWidget.h"
#include "vcl/controls/QtColor.h"

#include <QPainter>
#include <QWidget>

namespace {

constexpr std::int32_t bevelWidth = 1;
const QColor bevelHighlight(255, 255, 255);
const QColor bevelShadow(160, 160, 160);

} // namespace

class TPanelWidget : public QWidget, public TControlWidget {
public:
    explicit TPanelWidget(TPanel* panel) : TControlWidget(panel), panel_(panel) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(panel_->Color()));
        DrawBevel(painter);
        const TRect client = panel_->ClientRect();
        const QRect textArea(client.Left, client.Top, client.Width(), client.Height());
        painter.setPen(ToQColor(panel_->Font().Color));
        painter.drawText(textArea, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(panel_->Caption()));
    }

private:
    void DrawBevel(QPainter& painter)
    {
        if (panel_->BevelOuter() != bvRaised && panel_->BevelOuter() != bvLowered)
            return;
        const bool raised = panel_->BevelOuter() == bvRaised;
        const int right = width() - 1;
        const int bottom = height() - 1;
        painter.setPen(raised ? bevelHighlight : bevelShadow);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(raised ? bevelShadow : bevelHighlight);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
    }

    TPanel* panel_;
};

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    AttachWidget(new TPanelWidget(this));
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    Widget()->update();
}

void TPanel::SetBevelOuter(TBevelCut bevelOuter)
{
    bevelOuter_ = bevelOuter;
    Widget()->update();
    Realign();
}

TRect TPanel::ClientRect() const
{
    TRect rect = TWinControl::ClientRect();
    if (bevelOuter_ != bvNone) {
        rect.Left += bevelWidth;
        rect.Top += bevelWidth;
        rect.Right -= bevelWidth;
        rect.Bottom -= bevelWidth;
    }
    return rect;
}
