#pragma once
#include "cli/CommandLineRequest.h"

#include <QString>

#include <cstdint>
#include <vector>

// The values the options take, read from their text. A bad value raises
// EUsageError naming it.

// A strip count, 0 to 65535.
std::int32_t ParseStripCount(const QString& text);
// Strip counts separated by commas, such as "1,7,255".
std::vector<std::int32_t> ParseStripList(const QString& text);
// WxH, each side 16 to 16384 pixels.
TImageSize ParseImageSize(const QString& text);
// A track bar position, 1 to 63.
std::int32_t ParseZoom(const QString& text);
std::int32_t ParsePixelsPerInch(const QString& text);
TTableFormat ParseTableFormat(const QString& text);
