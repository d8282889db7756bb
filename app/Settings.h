// The user's settings file of the program, where what it keeps between runs
// goes (the zoom, the folder saved to last): native format, an INI file under
// the user's XDG config folder on this desktop. Everything read from it is
// checked by its reader; a file that cannot be read counts as absent.
#pragma once

#include <memory>

class QSettings;

std::unique_ptr<QSettings> User_Settings();
