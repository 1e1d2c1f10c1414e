/*
 * Builds the main window's description once and returns the same object on every call. TFormMain's
 * constructor loads it with LoadForm, which wires each event name string to the handler registered
 * under that name. Positions and sizes are design-time values; Align and Anchors resize the
 * controls at run time.
 */
#include "app/FormMainLayout.h"

namespace {

const TControlFont windowFont{"ＭＳ Ｐゴシック", -16, {}, clYellow};
const TControlFont titleFont{"ＭＳ Ｐ明朝", -21, {fsBold}, clBlack};
const TControlFont mainPanelFont{"ＭＳ ゴシック", -16, {}, clWindowText};
const TControlFont closePanelFont{"ＭＳ ゴシック", -13, {fsBold}, clWindowText};
const TControlFont closeButtonFont{"ＭＳ ゴシック", -16, {fsBold}, clWindowText};

TFormDescription Describe()
{
    TFormDescription form;
    form.Caption = "定積分";
    form.Left = 500;
    form.Top = 157;
    form.Width = 778;
    form.Height = 570;
    form.Color = clBtnFace;
    form.Font = windowFont;
    // The form sees keys before its controls, and FormKeyDown zeroes every key, so the arrows pan
    // the view instead of moving the trackbar or a button.
    form.KeyPreview = true;
    form.Position = poScreenCenter;
    // Built minimized; FormCreate then maximizes it, and the first resize creates the image.
    form.WindowState = wsMinimized;
    form.OnCreate = "FormCreate";
    form.OnKeyDown = "FormKeyDown";
    form.OnKeyUp = "FormKeyUp";
    form.OnResize = "FormResize";

    // Controls with no Parent sit on the form: the image panel takes what the right-aligned main
    // panel leaves. The trackbar's Position of 20 is replaced on the first resize by
    // ZoomForScreen. Both scroll bars name ScrollBarTateScroll, an empty handler, so their
    // positions change only through UpdateView.
    form.Controls = {
        {.Name = "PanelImage", .Align = alClient, .Left = 0, .Top = 0, .Width = 628, .Height = 531,
            .TabOrder = 0, .Properties = TPanelProperties{}},
        {.Name = "PanelMain", .Align = alRight, .Left = 628, .Top = 0, .Width = 134, .Height = 531,
            .TabOrder = 1, .Font = mainPanelFont, .Properties = TPanelProperties{}},
        {.Name = "TrackBarUnit", .Parent = "PanelImage", .Align = alLeft, .Left = 1, .Top = 42, .Width = 33,
            .Height = 471, .TabOrder = 0, .Visible = false, .Enabled = false, .Hint = "爪を移動すると拡大・縮小します",
            .ShowHint = true,
            .Properties = TTrackBarProperties{.Orientation = trVertical, .Min = 1, .Max = 63, .Position = 20,
                .PageSize = 4, .Frequency = 1, .TickMarks = tmTopLeft, .TickStyle = tsAuto,
                .OnChange = "TrackBarUnitChange"}},
        {.Name = "ScrollBarYoko", .Parent = "PanelImage", .Align = alBottom, .Left = 1, .Top = 513, .Width = 626,
            .Height = 17, .TabOrder = 1, .Visible = false, .Enabled = false,
            .Properties = TScrollBarProperties{.Kind = sbHorizontal, .Min = -128, .Max = 127, .LargeChange = 5,
                .OnScroll = "ScrollBarTateScroll"}},
        {.Name = "ScrollBarTate", .Parent = "PanelImage", .Align = alRight, .Left = 610, .Top = 42, .Width = 17,
            .Height = 471, .TabOrder = 2, .Visible = false, .Enabled = false,
            .Properties = TScrollBarProperties{.Kind = sbVertical, .Min = -128, .Max = 127, .LargeChange = 5,
                .OnScroll = "ScrollBarTateScroll"}},
        {.Name = "PanelTitle", .Parent = "PanelImage", .Align = alTop, .Left = 1, .Top = 1, .Width = 626,
            .Height = 41, .TabOrder = 3, .Font = titleFont,
            .Properties = TPanelProperties{.Caption = "定積分 ∫[a≦x≦b] ｆ(x) dx ＝ F(b)－F(a)　（原始関数の変化量）"}},
        {.Name = "PanelClose", .Parent = "PanelMain", .Align = alBottom, .Left = 1, .Top = 480, .Width = 132,
            .Height = 50, .TabOrder = 0, .Font = closePanelFont,
            .Properties = TPanelProperties{.BevelOuter = bvNone}},
        {.Name = "ButtonClose", .Parent = "PanelClose", .Anchors = {akTop, akRight}, .Left = 20, .Top = 9,
            .Width = 96, .Height = 30, .TabOrder = 0, .TabStop = false, .Font = closeButtonFont,
            .Properties = TButtonProperties{.Caption = "終了", .OnClick = "ButtonCloseClick"}},
        {.Name = "ButtonBegin", .Parent = "PanelMain", .Left = 24, .Top = 224, .Width = 97, .Height = 33,
            .TabOrder = 1, .TabStop = true,
            .Properties = TButtonProperties{.Caption = "始め", .Default = true, .OnClick = "ButtonBeginClick"}},
    };
    return form;
}

} // namespace

const TFormDescription& FormMainLayout()
{
    // Initialised on the first call only; later calls return this same object.
    static const TFormDescription layout = Describe();
    return layout;
}
