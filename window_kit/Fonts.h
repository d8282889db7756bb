// The faces that the program's added windows share: bold Arial for labels,
// fields and buttons, a smaller one for the lines that say something of the
// rows above them, and fixed-pitch faces for workings whose columns must line
// up. Texts laid out again at every keystroke take the draft quality, which
// lays them out in about half the time.
#pragma once

#include "vcl/Layout.h"

inline constexpr TFont_Row Text_Font = {"Arial", 16};
inline constexpr TFont_Row Long_Text_Font = {"Arial", 16, true, TFontPitch::fpDefault,
                                             TFontQuality::fqDraft};
inline constexpr TFont_Row Message_Font = {"Arial", 14};
inline constexpr TFont_Row Table_Font = {"Liberation Mono", 13, false, TFontPitch::fpFixed,
                                         TFontQuality::fqDraft};
