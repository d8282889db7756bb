/*
 * Picks a rectangle for one window next to another. Beside measures the strips to the right of
 * Main and below it, returns the larger of those that hold the smallest size, and otherwise scores
 * four spots along the area's edges by how much of Main each covers. The result depends on the
 * arguments alone.
 */
#include "working/Working_Place.h"

#include <algorithm>
#include <cstdint>

namespace Working_Place {

namespace {

int Width(const TRect &Rect) {
    return Rect.Right - Rect.Left;
}
int Height(const TRect &Rect) {
    return Rect.Bottom - Rect.Top;
}

// Negative sides count as 0 before multiplying: a rectangle inverted both ways, -5 by -4, would
// otherwise measure 20, and Overlap needs 0 for rectangles that do not meet.
std::int64_t Area_Of(const TRect &Rect) {
    return static_cast<std::int64_t>(std::max(0, Width(Rect))) * std::max(0, Height(Rect));
}

std::int64_t Overlap(const TRect &A, const TRect &B) {
    return Area_Of({std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                    std::min(A.Bottom, B.Bottom)});
}

bool Holds(const TRect &Room, Size Smallest) {
    return Width(Room) >= Smallest.Width && Height(Room) >= Smallest.Height;
}

} // namespace

TRect Beside(const TRect &Main, const TRect &Area, Size Smallest, int Gap) {
    const TRect right = {Main.Right + Gap, Area.Top, Area.Right, Area.Bottom};
    const TRect below = {Area.Left, Main.Bottom + Gap, Area.Right, Area.Bottom};
    const bool right_holds = Holds(right, Smallest);
    const bool below_holds = Holds(below, Smallest);
    if (right_holds && (!below_holds || Area_Of(right) >= Area_Of(below))) {
        return right;
    }
    if (below_holds) {
        return below;
    }
    // Against an edge, level with the main window where that covers no more
    // of it: the first of the places that covers least.
    const int width = std::min(Smallest.Width, Width(Area));
    // The cap keeps Area.Bottom - height from falling above Area.Top, as std::clamp needs its
    // limits in order.
    const int height = std::min(Smallest.Height, Height(Area));
    const int level = std::clamp(Main.Top, Area.Top, Area.Bottom - height);
    const TRect places[] = {
        {Area.Right - width, level, Area.Right, level + height},
        {Area.Right - width, Area.Top, Area.Right, Area.Top + height},
        {Area.Right - width, Area.Bottom - height, Area.Right, Area.Bottom},
        {Area.Left, Area.Bottom - height, Area.Left + width, Area.Bottom},
    };
    const TRect *best = &places[0];
    for (const TRect &place : places) {
        // Strictly less, so a tie keeps the earlier place.
        if (Overlap(place, Main) < Overlap(*best, Main)) {
            best = &place;
        }
    }
    return *best;
}

} // namespace Working_Place
