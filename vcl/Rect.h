// A rectangle by its edges: Right and Bottom lie just past it.
#pragma once

struct TRect {
    int Left, Top, Right, Bottom;
};

// The widths of a frame round a rectangle, side by side.
struct TMargins {
    int Left, Top, Right, Bottom;
};
