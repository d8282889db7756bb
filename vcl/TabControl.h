// Tab control: a row of tabs, one chosen at a time, as the classic desktop
// draws it above a window's pages. It holds only the tabs; the window shows
// the controls of the chosen page and hides the others. A tab is chosen by
// a click, by the arrow keys while the row has the focus, and by
// Ctrl+Tab / Ctrl+Shift+Tab anywhere in the window. Assistive tools read
// each tab by its caption.
#pragma once

#include "vcl/Controls.h"

#include <string>

class TTabControl : public TControl {
public:
    explicit TTabControl(TComponent *AOwner);

    // Adds a tab at the end of the row.
    void AddTab(const std::string &Caption);
    int TabCount() const;
    std::string TabCaption(int Index) const;

    // The chosen tab, -1 while there is none. Writing it chooses a tab
    // (outside 0 to TabCount() - 1 it is ignored) and runs OnChange when the
    // choice changes.
    int TabIndex() const;
    void SetTabIndex(int Value);

    // After the user or the program chose another tab.
    TNotifyEvent OnChange;
};
