#pragma once
#include "vcl/controls/FormLayout.h"

// The layout of the main window, as its form file describes it.
const TFormDescription& FormMainLayout();
