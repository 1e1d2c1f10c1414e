#pragma once
#include "vcl/core/Types.h"

#include <cstdint>
#include <string>

class QFont;

// Maps the Windows faces the program names to the metric-compatible IPA
// faces; without the substitutes Qt silently falls back to other metrics.
// Safe to call more than once.
void InstallFontSubstitutes();

// A Qt font for a face name, a character height in pixels (internal
// leading not counted, as a negative font height means on the platform the
// program was drawn on) and a style.
QFont MakeQFont(const std::string& name, std::int32_t pixelHeight, TFontStyles style);
