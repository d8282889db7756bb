// The program's start-up steps after the application object exists: its
// title, desktop entry and icon, then the main window. The About window is
// created, owned by the application, when it is first chosen (see
// About1Click): nothing of it is needed before the main window first shows.
#pragma once

void Start_Program();
