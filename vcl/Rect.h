// A rectangle by its edges: Right and Bottom lie just past it.
#pragma once

struct TRect {
    int Left, Top, Right, Bottom;
};
