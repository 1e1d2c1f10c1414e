#include "plot/MyImageU.h"

#include "plot/QuickPixels.h"
#include "vcl/controls/WinControl.h"
#include "vcl/core/CheckedMath.h"

#include <algorithm>
#include <cmath>

TMyImage2::TMyImage2(TWinControl* owner) : TImage(owner)
{
    SetParent(owner);
    SetAlign(alClient);
    SetOrigin(PixelWidth() / 2, PixelHeight() / 2);
    SetScale(60);
    // The first access to the canvas: the bitmap takes the control's size now.
    SetFontSize(12);
    ResetTransform();
}

void TMyImage2::SetOrigin(std::int32_t X, std::int32_t Y)
{
    Origin = {X, Y};
}

void TMyImage2::MoveOrigin(std::int32_t DX, std::int32_t DY)
{
    const std::int32_t x = CheckedAdd(Origin.X, DX);
    const std::int32_t y = CheckedAdd(Origin.Y, DY);
    Origin = {x, y};
}

void TMyImage2::SetScale(std::int32_t Value)
{
    Scale = Value;
}

void TMyImage2::ResetTransform()
{
    Matrix[0][0] = 1.0;
    Matrix[0][1] = 0.0;
    Matrix[0][2] = 0.0;
    Matrix[1][0] = 0.0;
    Matrix[1][1] = 1.0;
    Matrix[1][2] = 0.0;
}

// Translate checks nothing: a sum beyond the range of double is held as an
// infinity, and infinities and NaNs are held as they are.
void TMyImage2::Translate(double DX, double DY)
{
    Matrix[0][2] = static_cast<double>(static_cast<TExtended>(Matrix[0][2]) + DX);
    Matrix[1][2] = static_cast<double>(static_cast<TExtended>(Matrix[1][2]) + DY);
}

// World points and the matrix may be infinite or NaN; the checked operations
// raise only for what has no result, and the rounding to pixels refuses
// whatever is not a finite number.
void TMyImage2::WorldToScreen(double X, double Y, std::int32_t& PX, std::int32_t& PY)
{
    if (QuickPixels(Matrix, Scale, Origin, X, Y, PX, PY))
        return;
    const double x = Transformed(Matrix[0], X, Y);
    const double y = Transformed(Matrix[1], X, Y);
    // PX is the caller's before PY is computed: a failure of PY leaves it written.
    PX = Round(Sum(Product(Scale, x), Origin.X));
    PY = Round(Difference(Origin.Y, Product(Scale, y)));
}

double TMyImage2::Transformed(const double (&row)[3], double X, double Y)
{
    const TExtended byX = Product(row[0], X);
    const TExtended byY = Product(row[1], Y);
    return Stored(Sum(Sum(byX, byY), row[2]));
}

void TMyImage2::ScreenToWorld(std::int32_t PX, std::int32_t PY, double& X, double& Y)
{
    // The two products of a pair can raise only EInvalidOp, so the order
    // in which they are formed cannot change the error.
    const double (&m)[2][3] = Matrix;
    const double det = Stored(Difference(Product(m[0][0], m[1][1]), Product(m[0][1], m[1][0])));
    const double u = Stored(Difference(Divide(CheckedSub(PX, Origin.X), Scale), m[0][2]));
    const double v = Stored(Difference(Divide(CheckedSub(Origin.Y, PY), Scale), m[1][2]));
    const double x = Stored(Divide(Difference(Product(m[1][1], u), Product(m[0][1], v)), det));
    const double y = Stored(Divide(Difference(Product(m[0][0], v), Product(m[1][0], u)), det));
    X = x;
    Y = y;
}

void TMyImage2::SetPenColor(TColor Color)
{
    Canvas()->Pen.Color = Color;
}

void TMyImage2::SetPenStyle(TPenStyle Style)
{
    Canvas()->Pen.Style = Style;
}

void TMyImage2::SetPenWidth(std::int32_t Width)
{
    Canvas()->Pen.Width = Width;
}

void TMyImage2::SetBrushColor(TColor Color)
{
    Canvas()->Brush.SetColor(Color);
}

void TMyImage2::SetBrushStyle(TBrushStyle Style)
{
    Canvas()->Brush.SetStyle(Style);
}

void TMyImage2::SetFontName(const std::string& Name)
{
    Canvas()->Font.SetName(Name);
}

void TMyImage2::SetFontStyle(TFontStyles Style)
{
    Canvas()->Font.SetStyle(Style);
}

void TMyImage2::SetFontSize(std::int32_t Size)
{
    Canvas()->Font.SetSize(Size);
}

void TMyImage2::ClearWith(TColor Color)
{
    TBrush& brush = Canvas()->Brush;
    const TColor rememberedColor = brush.Color();
    const TBrushStyle rememberedStyle = brush.Style();
    brush.SetColor(Color);
    brush.SetStyle(bsSolid);
    Canvas()->FillRect(Canvas()->ClipRect());
    // The colour goes back first: assigning it after the style would turn a
    // remembered clear brush solid again.
    brush.SetColor(rememberedColor);
    brush.SetStyle(rememberedStyle);
}

void TMyImage2::Clear()
{
    ClearWith(clWhite);
}

void TMyImage2::MoveTo(double X, double Y)
{
    std::int32_t px, py;
    WorldToScreen(X, Y, px, py);
    Canvas()->MoveTo(px, py);
}

void TMyImage2::LineTo(double X, double Y)
{
    std::int32_t px, py;
    WorldToScreen(X, Y, px, py);
    Canvas()->LineTo(px, py);
}

void TMyImage2::Line(double X1, double Y1, double X2, double Y2)
{
    MoveTo(X1, Y1);
    LineTo(X2, Y2);
}

void TMyImage2::FloodFill(double X, double Y, TColor Color, TFillStyle Mode)
{
    std::int32_t px, py;
    WorldToScreen(X, Y, px, py);
    Canvas()->FloodFill(px, py, Color, Mode);
}

namespace {

bool StrictlyBetween(std::int32_t seed, std::int32_t a, std::int32_t b)
{
    return std::min(a, b) < seed && seed < std::max(a, b);
}

struct TPixelRange {
    std::int32_t First;
    std::int32_t Last;
    bool Empty() const { return First > Last; }
};

// The pixels strictly between a and b that lie in [0, size). Called only
// with a pixel between a and b, so neither step overflows.
TPixelRange InsideOnBitmap(std::int32_t a, std::int32_t b, std::int32_t size)
{
    return {std::max(std::min(a, b) + 1, 0), std::min(std::max(a, b) - 1, size - 1)};
}

} // namespace

// A seed off the bitmap that has no stand-in still goes to the canvas,
// which paints nothing for it, as FloodFill's does.
void TMyImage2::FloodFillInside(double X, double Y, double X0, double Y0, double X1, double Y1, TColor Color, TFillStyle Mode)
{
    std::int32_t px, py;
    WorldToScreen(X, Y, px, py);
    TCanvas& canvas = *Canvas();
    if (px < 0 || px >= canvas.Width() || py < 0 || py >= canvas.Height()) {
        std::int32_t px0, py0, px1, py1;
        WorldToScreen(X0, Y0, px0, py0);
        WorldToScreen(X1, Y1, px1, py1);
        if (StrictlyBetween(px, px0, px1) && StrictlyBetween(py, py0, py1)) {
            const TPixelRange across = InsideOnBitmap(px0, px1, canvas.Width());
            const TPixelRange down = InsideOnBitmap(py0, py1, canvas.Height());
            if (!across.Empty() && !down.Empty()) {
                px = std::clamp(px, across.First, across.Last);
                py = std::clamp(py, down.First, down.Last);
            }
        }
    }
    canvas.FloodFill(px, py, Color, Mode);
}

namespace {

// Only the letters a to z are converted, as the platform's UpCase does.
char UpCase(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void TMyImage2::TextAt(double X, double Y, char H, char V, std::int32_t DX, std::int32_t DY, const std::string& S)
{
    const TPoint place = TextPlace(X, Y, H, V, DX, DY, Canvas()->TextWidth(S), Canvas()->TextHeight(S));
    Canvas()->TextOut(place.X, place.Y, S);
}

TRect TMyImage2::TextBox(double X, double Y, char H, char V, std::int32_t DX, std::int32_t DY, const std::string& S)
{
    const std::int32_t width = Canvas()->TextWidth(S);
    const std::int32_t height = Canvas()->TextHeight(S);
    const TPoint place = TextPlace(X, Y, H, V, DX, DY, width, height);
    return {place.X, place.Y, CheckedAdd(place.X, width), CheckedAdd(place.Y, height)};
}

TPoint TMyImage2::TextPlace(double X, double Y, char H, char V, std::int32_t DX, std::int32_t DY, std::int32_t width, std::int32_t height)
{
    std::int32_t px, py;
    WorldToScreen(X, Y, px, py);
    switch (UpCase(H)) {
    case 'L': px = CheckedAdd(px, DX); break;
    case 'R': px = CheckedAdd(CheckedSub(px, width), DX); break;
    default: px = CheckedAdd(CheckedSub(px, width / 2), DX); break;
    }
    switch (UpCase(V)) {
    case 'T': py = CheckedSub(py, DY); break;
    case 'B': py = CheckedSub(CheckedSub(py, height), DY); break;
    default: py = CheckedSub(CheckedSub(py, height / 2), DY); break;
    }
    return {px, py};
}

namespace {

char LabelHorizontal(std::int32_t DX)
{
    return DX > 0 ? 'L' : (DX == 0 ? 'C' : 'R');
}

char LabelVertical(std::int32_t DY)
{
    return DY > 0 ? 'B' : (DY == 0 ? 'C' : 'T');
}

} // namespace

void TMyImage2::PutLabel(double X, double Y, std::int32_t DX, std::int32_t DY, const std::string& S)
{
    TextAt(X, Y, LabelHorizontal(DX), LabelVertical(DY), DX, DY, S);
}

TRect TMyImage2::LabelBox(double X, double Y, std::int32_t DX, std::int32_t DY, const std::string& S)
{
    return TextBox(X, Y, LabelHorizontal(DX), LabelVertical(DY), DX, DY, S);
}

void TMyImage2::DrawAxes(double X0, double X1, double Y0, double Y1)
{
    if (Y0 <= 0 && Y1 >= 0) {
        Line(X0, 0, X1, 0);
        const std::int64_t lo = Trunc(X0);
        const std::int64_t hi = Trunc(X1);
        for (std::int64_t i = lo; i <= hi; ++i)
            Line(double(i), -0.05, double(i), 0.05);
    }
    if (X0 <= 0 && X1 >= 0) {
        Line(0, Y0, 0, Y1);
        const std::int64_t lo = Trunc(Y0);
        const std::int64_t hi = Trunc(Y1);
        for (std::int64_t i = lo; i <= hi; ++i)
            Line(-0.05, double(i), 0.05, double(i));
    }
}

TMyImage3::TMyImage3(TWinControl* owner) : TMyImage2(owner)
{
    InitView();
}

// An infinite or NaN step is held as it is; the first vertex it reaches
// fails in WorldToScreen.
void TMyImage3::PlotFunction(TRealFunction F, std::uint16_t N, double X0, double X1)
{
    const double step = Stored(Divide(Difference(X1, X0), N));
    double x = X0;
    MoveTo(x, F(x));
    for (std::uint16_t i = 0; i < N; ++i) {
        x = StoredSum(x, step);
        LineTo(x, F(x));
    }
}

void TMyImage3::InitView()
{
    SetViewDirection(0, 0, 1);
    SetViewUp(0, 1, 0);
    SetCenter3D(0, 0, 0);
    SetEye(std::sqrt(3.0), 1, 6);
    MarkViewReady();
}

void TMyImage3::MarkViewReady()
{
    viewReady_ = true;
}

void TMyImage3::SetViewDirection(double X, double Y, double Z)
{
    using L = TExtended;
    const TExtended length = Sqrt(L(X) * X + L(Y) * Y + L(Z) * Z);
    // All three quotients are formed before anything is stored, so that the
    // zero vector leaves the view as it was.
    const TPoint3D direction{Held(Divide(X, length)), Held(Divide(Y, length)), Held(Divide(Z, length))};
    viewDirection_ = direction;
    UpdateRotation();
}

void TMyImage3::SetViewUp(double X, double Y, double Z)
{
    viewUp_ = {X, Y, Z};
    UpdateRotation();
}

void TMyImage3::SetCenter3D(double X, double Y, double Z)
{
    center3D_ = {X, Y, Z};
    UpdateProjection();
}

void TMyImage3::SetEye(double X, double Y, double Z)
{
    eye_ = {X, Y, Z};
    UpdateProjection();
}

void TMyImage3::WorldToView(double X, double Y, double Z, double& VX, double& VY, double& VZ) const
{
    using L = TExtended;
    const double dx = Held(L(X) - center3D_.X);
    const double dy = Held(L(Y) - center3D_.Y);
    const double dz = Held(L(Z) - center3D_.Z);
    const TRotation& r = rotation_;
    VX = Held(L(r[0][0]) * dx + L(r[0][1]) * dy + L(r[0][2]) * dz);
    VY = Held(L(r[1][0]) * dx + L(r[1][1]) * dy + L(r[1][2]) * dz);
    VZ = Held(L(r[2][0]) * dx + L(r[2][1]) * dy + L(r[2][2]) * dz);
}

namespace {

constexpr TRotation identityRotation{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Rows a and b := (cosA a - sinA b, sinA a + cosA b), both from the old rows.
void CombineRows(std::array<double, 3>& a, std::array<double, 3>& b, double cosA, double sinA)
{
    using L = TExtended;
    for (int k = 0; k < 3; ++k) {
        const double oldA = a[k];
        const double oldB = b[k];
        a[k] = Held(L(cosA) * oldA - L(sinA) * oldB);
        b[k] = Held(L(sinA) * oldA + L(cosA) * oldB);
    }
}

double Dot(const std::array<double, 3>& row, const TPoint3D& v)
{
    using L = TExtended;
    return Held(L(row[0]) * v.X + L(row[1]) * v.Y + L(row[2]) * v.Z);
}

} // namespace

void TMyImage3::RotateAboutX(double cosA, double sinA)
{
    CombineRows(rotation_[1], rotation_[2], cosA, sinA);
}

void TMyImage3::RotateAboutY(double cosA, double sinA)
{
    CombineRows(rotation_[2], rotation_[0], cosA, sinA);
}

void TMyImage3::RotateAboutZ(double cosA, double sinA)
{
    CombineRows(rotation_[0], rotation_[1], cosA, sinA);
}

void TMyImage3::UpdateRotation()
{
    using L = TExtended;
    const TPoint3D& d = viewDirection_;
    rotation_ = identityRotation;
    const double s = Held(Sqrt(L(d.Y) * d.Y + L(d.Z) * d.Z));
    if (s > 1e-10)
        RotateAboutX(Held(L(d.Z) / s), Held(L(d.Y) / s));
    RotateAboutY(s, -d.X);
    const double u1 = Dot(rotation_[0], viewUp_);
    const double u2 = Dot(rotation_[1], viewUp_);
    const double l = Held(Sqrt(L(u1) * u1 + L(u2) * u2));
    if (l > 1e-10)
        RotateAboutZ(Held(L(u2) / l), Held(L(u1) / l));
    UpdateProjection();
}

void TMyImage3::UpdateProjection()
{
    using L = TExtended;
    WorldToView(eye_.X, eye_.Y, eye_.Z, eyeInView_.X, eyeInView_.Y, eyeInView_.Z);
    double p = 1e20;
    double q = 1e20;
    if (std::fabs(eyeInView_.Z) >= 1e-10) {
        p = Held(L(eyeInView_.X) / eyeInView_.Z);
        q = Held(L(eyeInView_.Y) / eyeInView_.Z);
    }
    const TRotation& r = rotation_;
    for (int j = 0; j < 3; ++j)
        projection_[j] = {Held(L(r[0][j]) - L(p) * r[2][j]), Held(L(r[1][j]) - L(q) * r[2][j])};
}
