// The application's share of the zoom: the fonts that Qt's own windows take
// (message boxes, file dialogs, menus, tooltips) and the style's metrics
// (frames, margins, icons, indicators) grow with the factor, so that what
// the program's windows do not draw themselves follows the zoom too. The
// style also keeps a menu item's caption whole beside its shortcut at any
// size and draws a separator as a line alone.
#pragma once

// Installs the program's style over the named base style.
void Install_Zoom_Style(const char *Base);

// Draws Qt's own windows and metrics at Factor (1 is 100 percent).
void Zoom_Application(double Factor);
