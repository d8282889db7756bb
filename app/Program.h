// The program's start-up steps after the application object exists: its
// title, desktop entry and icon, then the main window, then the About window,
// owned by the application and hidden. The About window is built as the
// first work of the message loop once the main window has been painted, so
// it does not delay the main window, and a failure to build it still shows
// at start-up.
#pragma once

void Start_Program();
