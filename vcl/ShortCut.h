// Keyboard short cuts as the classic desktop writes them: a key code plus
// modifier bits, for menu items and buttons alike.
#pragma once

#include <cstdint>

class QKeySequence;

// A key code of the classic desktop plus modifier bits.
using TShortCut = std::uint16_t;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
// Key codes without a character of their own: the keys with '+' and '-'.
inline constexpr TShortCut vkOemPlus = 0xBB;
inline constexpr TShortCut vkOemMinus = 0xBD;

// The Qt key sequence of a short cut; empty for a key that Qt has no key for.
QKeySequence Key_Sequence_Of(TShortCut Value);
