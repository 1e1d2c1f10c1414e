#pragma once
#include "vcl/platform/qt/QtNativeControl.h"

// A panel as a widget that paints its colour, its one-pixel bevel and its
// caption centred in the area inside the bevel.
class TQtPanel : public TQtNativeControl<TNativePanel> {
public:
    explicit TQtPanel(QWidget* parent);

    void SetText(const std::string& text) override;
    void SetColor(TColor color) override;
    void SetFont(const TFontSpec& font, TColor textColor) override;
    void SetBevel(TNativeBevel bevel) override;

private:
    friend class TQtPanelWidget;

    std::string caption_;
    TColor color_ = 0;
    TColor textColor_ = 0;
    TNativeBevel bevel_ = nbRaised;
};
