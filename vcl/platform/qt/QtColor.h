#pragma once
#include "vcl/core/Types.h"

#include <QColor>

// The Qt colour of a Windows colour value, system colours resolved.
QColor ToQColor(TColor color);
