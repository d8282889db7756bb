// Where the Working window opens, in whole-window rectangles of the screen
// (frames included): in the larger of the free parts beside the main window,
// the one to its right or the one below it, filling it; where neither holds
// the window at its smallest, at the smallest size against the screen's
// right or bottom edge, over as little of the main window as it can.
#pragma once

#include "vcl/Rect.h"

namespace Working_Place {

struct Size {
    int Width, Height;
};

// Main is the main window and Area the part of the screen that windows may
// take; Gap stands between the two windows.
TRect Beside(const TRect &Main, const TRect &Area, Size Smallest, int Gap);

} // namespace Working_Place
