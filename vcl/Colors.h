// The system colours a control's background can take. They name roles, not
// values: each is looked up in the style's palette when it is applied, so a
// control in the face colour always matches the window around it.
#pragma once

enum class TColor { clWindow, clBtnFace };
