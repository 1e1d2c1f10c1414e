// The window's figure, drawn on its image, and the strip count's cycle.
#include "app/FormMain.h"

#include "app/FigureDescription.h"
#include "app/IntegralFigure.h"
#include "app/Strips.h"
#include "plot/MyImageU.h"
#include "vcl/controls/Button.h"

void TFormMain::DrawIntegrandFigure(std::int32_t n)
{
    DrawIntegrandFigureOn(*Image, n);
}

void TFormMain::DrawPrimitiveFigure(std::int32_t n)
{
    DrawPrimitiveFigureOn(*Image, n);
}

// Every redraw arrives here through ButtonBegin->Click(), so the figure, its screen-reader
// description and the advance of StripCount happen together; the caption shows 始め when the next
// count is 1 or less.
void TFormMain::ButtonBeginClick(TObject*)
{
    DrawIntegrandFigure(StripCount);
    DrawPrimitiveFigure(StripCount);
    Image->SetDescription(FigureDescription(StripCount));
    StripCount = NextStripCount(StripCount);
    ButtonBegin->SetCaption(StripCount <= 1 ? "始め" : "次");
}
