#pragma once
#include "vcl/core/Types.h"

#include <cstdint>

class TMyImage;

// The integral figure with n strips, drawn on a given image in world
// coordinates. The window draws its own image with these; the command
// line draws images of its own with the same steps.

// Clears the image and draws the axes and the integrand with its strips.
void DrawIntegrandFigureOn(TMyImage& image, std::int32_t n);

// Draws the primitive with its tangent steps over what the image shows.
void DrawPrimitiveFigureOn(TMyImage& image, std::int32_t n);

// The pixels the figure with the most strips covers on the image, with its
// present view and label font: both graphs, the strips, the tangent steps,
// the stack and every label; the axes, which may run on past the edges,
// apart. Right and bottom lie one past the last pixel.
TRect FigureExtentOn(TMyImage& image);
