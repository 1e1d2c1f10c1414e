#pragma once
#include <cstdint>

class TMyImage;

// The integral figure with n strips, drawn on a given image in world
// coordinates. The window draws its own image with these; the command
// line draws images of its own with the same steps.

// Clears the image and draws the axes and the integrand with its strips.
void DrawIntegrandFigureOn(TMyImage& image, std::int32_t n);

// Draws the primitive with its tangent steps over what the image shows.
void DrawPrimitiveFigureOn(TMyImage& image, std::int32_t n);
