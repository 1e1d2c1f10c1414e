#pragma once
#include "vcl/core/Types.h"

#include <cstdint>
#include <string>
#include <vector>

class QFont;

// Maps the Windows faces the program names to the metric-compatible IPA
// faces; without the substitutes Qt silently falls back to other metrics.
// Safe to call more than once.
void InstallFontSubstitutes();

// A face the substitutes map to that the font database lacks, and the
// Debian package that brings it.
struct TMissingFace {
    std::string Face;
    std::string Package;
};

// The substitute faces not installed, each once, in the table's order.
// Needs the Qt GUI application.
std::vector<TMissingFace> MissingSubstituteFaces();

// What to tell the user about the missing faces: which they are, what
// happens without them and which packages to install. Plain ASCII, so
// that it can be read without them.
std::string MissingFacesMessage(const std::vector<TMissingFace>& missing);

// A Qt font for a face name, a character height in pixels (internal
// leading not counted, as a negative font height means on the platform the
// program was drawn on) and a style.
QFont MakeQFont(const std::string& name, std::int32_t pixelHeight, TFontStyles style);
