#pragma once
#include "vcl/controls/Image.h"
#include "vcl/core/Types.h"

#include <array>
#include <cstdint>
#include <string>

class TWinControl;

// The function type PlotFunction plots: a plain function, no object bound.
using TRealFunction = double (*)(double);

// An image that draws in world coordinates (reals, y up). A world point
// goes through the affine Matrix, is multiplied by Scale and placed
// relative to the pixel Origin with the y axis turned over.
class TMyImage2 : public TImage {
public:
    // The owner becomes the parent; the image fills its client area.
    explicit TMyImage2(TWinControl* owner);

    TPoint Origin;
    std::int32_t Scale = 0;
    // Rows 1..2, columns 1..3: x' = m11 x + m12 y + m13, y' = m21 x + m22 y + m23.
    double Matrix[2][3] = {};

    void SetOrigin(std::int32_t X, std::int32_t Y);
    void MoveOrigin(std::int32_t DX, std::int32_t DY);
    void SetScale(std::int32_t Value);
    void ResetTransform();
    void Translate(double DX, double DY);
    void WorldToScreen(double X, double Y, std::int32_t& PX, std::int32_t& PY);
    void ScreenToWorld(std::int32_t PX, std::int32_t PY, double& X, double& Y);

    void SetPenColor(TColor Color);
    void SetPenStyle(TPenStyle Style);
    void SetPenWidth(std::int32_t Width);
    void SetBrushColor(TColor Color);
    void SetBrushStyle(TBrushStyle Style);
    void SetFontName(const std::string& Name);
    void SetFontStyle(TFontStyles Style);
    void SetFontSize(std::int32_t Size);

    void ClearWith(TColor Color);
    void Clear();
    void MoveTo(double X, double Y);
    void LineTo(double X, double Y);
    void Line(double X1, double Y1, double X2, double Y2);
    void FloodFill(double X, double Y, TColor Color, TFillStyle Mode);
    // FloodFill for a seed inside the outline of an upright box with the
    // corners (X0, Y0) and (X1, Y1), whose inside is the pixels strictly
    // between theirs. A seed off the bitmap but inside the box is replaced
    // by the pixel of the inside on the bitmap nearest to it: where nothing
    // inside the outline stops the fill, what shows of the inside is filled
    // as on a bitmap that held the seed. Any other seed off the bitmap, or
    // a box whose inside does not show, paints nothing.
    void FloodFillInside(double X, double Y, double X0, double Y0, double X1, double Y1, TColor Color, TFillStyle Mode);
    void TextAt(double X, double Y, char H, char V, std::int32_t DX, std::int32_t DY, const std::string& S);
    void PutLabel(double X, double Y, std::int32_t DX, std::int32_t DY, const std::string& S);
    // The box, in pixels, that TextAt and PutLabel give the text with the
    // present view and font.
    TRect TextBox(double X, double Y, char H, char V, std::int32_t DX, std::int32_t DY, const std::string& S);
    TRect LabelBox(double X, double Y, std::int32_t DX, std::int32_t DY, const std::string& S);
    void DrawAxes(double X0, double X1, double Y0, double Y1);

private:
    // The top-left corner TextAt puts a text of that size at.
    TPoint TextPlace(double X, double Y, char H, char V, std::int32_t DX, std::int32_t DY, std::int32_t width, std::int32_t height);
    // One row of the matrix applied to a world point, held as a double.
    static double Transformed(const double (&row)[3], double X, double Y);
};

struct TPoint3D {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    bool operator==(const TPoint3D&) const = default;
};

// The image of a world axis's unit vector on the view plane.
struct TPlanePoint {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const TPlanePoint&) const = default;
};

// One pair for each world axis x, y, z.
using TProjection = std::array<TPlanePoint, 3>;
// Rows 1, 2, 3 are the view x, y and z axes in world coordinates.
using TRotation = std::array<std::array<double, 3>, 3>;

// Adds the state of a 3D view of world space (a rotation built from a view
// direction and an up vector, a centre, an eye and a parallel projection),
// set to a default view on construction, and the function plot. No drawing
// projects through the 3D view.
class TMyImage3 : public TMyImage2 {
public:
    explicit TMyImage3(TWinControl* owner);

    void PlotFunction(TRealFunction F, std::uint16_t N, double X0, double X1);

    void SetViewDirection(double X, double Y, double Z);
    void SetViewUp(double X, double Y, double Z);
    void SetCenter3D(double X, double Y, double Z);
    void SetEye(double X, double Y, double Z);
    void WorldToView(double X, double Y, double Z, double& VX, double& VY, double& VZ) const;

    const TProjection& Projection() const { return projection_; }
    const TRotation& Rotation() const { return rotation_; }
    const TPoint3D& Center3D() const { return center3D_; }
    const TPoint3D& Eye() const { return eye_; }
    const TPoint3D& EyeInView() const { return eyeInView_; }
    const TPoint3D& ViewDirection() const { return viewDirection_; }
    const TPoint3D& ViewUp() const { return viewUp_; }
    bool ViewReady() const { return viewReady_; }

private:
    void InitView();
    void MarkViewReady();
    void UpdateRotation();
    void UpdateProjection();
    void RotateAboutX(double cosA, double sinA);
    void RotateAboutY(double cosA, double sinA);
    void RotateAboutZ(double cosA, double sinA);

    TProjection projection_{};
    TRotation rotation_{};
    TPoint3D center3D_;
    TPoint3D eye_;
    TPoint3D eyeInView_;
    TPoint3D viewDirection_;
    TPoint3D viewUp_;
    bool viewReady_ = false;
};

// The image the window creates.
class TMyImage : public TMyImage3 {
public:
    using TMyImage3::TMyImage3;
};
