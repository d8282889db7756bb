// The program's zoom: one factor for every window, in steps from 100 to 300
// percent, which the platform's forms draw (TForm::ZoomAll); every window's
// zoom keys run the commands here. The commands keep it in the user's settings at once; the
// program reads it back once at start-up, where anything missing or unreadable
// means 100 percent.
#pragma once

#include "vcl/Listeners.h"

namespace Zoom {

inline constexpr int Steps[] = {100, 125, 150, 175, 200, 250, 300};
inline constexpr int Smallest = 100;
inline constexpr int Largest = 300;

// The zoom in percent, and as a factor (1 at 100 percent).
int Percent();
double Factor();

// Sets the zoom of every window, open or opened later, at once; a value
// between the steps takes the nearest step.
void Set_Percent(int Value);

// The commands: the next step up or down, or back to 100 percent; each keeps
// the new zoom in the settings.
void Zoom_In();
void Zoom_Out();
void Actual_Size();
bool Can_Zoom_In();
bool Can_Zoom_Out();

// Told the new percentage after every change.
TListeners<int> &Changes();

// The zoom kept in the user's settings: 100 where there is none or it cannot
// be read. Keeping writes and syncs the file; a folder that cannot be written
// costs nothing but the keeping.
int Kept_Percent();
void Keep_Percent(int Value);

} // namespace Zoom
