// Icons carried inside the executable as "ICON" resources in ico format.
#pragma once

#include <QIcon>

#include <string>

// Raises EResNotFound when there is no such icon.
QIcon Load_Icon(const std::string &ResName);
