// The memo of a window's working: its prose wraps at the memo's width, the
// headings and rows of its tables never do (the memo scrolls sideways for a
// table wider than itself, and only then).
#pragma once

#include "arithmetic/Working_Steps.h"
#include "vcl/Memo.h"

inline constexpr TLine_Rule Table_Lines = &Working_Steps::Is_Table_Line;
