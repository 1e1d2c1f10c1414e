#pragma once
#include "output/ImageSize.h"

#include <QString>

#include <cstdint>
#include <vector>

// The file name of the figure for n strips: teisekibun-<n>.png.
QString FigureFileName(std::int32_t n);

// Writes folder/teisekibun-<n>.png for each count, the folder made if need
// be: the figure as the window draws it for n strips after start-up, at
// the size and zoom given on a screen of that many pixels per inch, with
// its white margin cut down to 16 pixels if trim is set. Needs the
// application.
void ExportFigures(const QString& folder, const std::vector<std::int32_t>& counts, TImageSize size, std::int32_t zoom,
    std::int32_t pixelsPerInch, bool trim);
