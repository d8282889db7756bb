// The main window's four views as sets of control names, and the set that a
// window shows at the moment, for the tests that drive the main window.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Controls.h"

#include <set>
#include <string>

using Names = std::set<std::string>;

inline Names operator+(Names a, const Names &b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Always shown: the message row and the first key-pair row.
inline const Names Input_Controls = {
    "Label_Message",    "Edit_Message",    "KelZoomBitBtn_Paste_Message",
    "Label_Key_Pair_1", "Edit_Key_Pair_1", "KelZoomBitBtn_Paste_Key_1"};
inline const Names Row_Two = {"KelZoomBitBtn_Copy_Message_1", "Edit_Message_1",  "Label_Decoded_1",
                              "KelZoomBitBtn_Paste_Key_2",    "Edit_Key_Pair_2", "Label_Key_Pair_2",
                              "KelZoomBitBtn_Encode_2"};
inline const Names Row_Three = {"KelZoomBitBtn_Copy_Message_2", "Edit_Message_2",
                                "Label_Decoded_2"};

inline const Names View_1 = Input_Controls;
inline const Names View_2 = View_1 + Names{"KelZoomBitBtn_Encode_1"};
inline const Names View_3 = View_2 + Row_Two;
inline const Names View_4 = View_3 + Row_Three;

// The names of the window's controls that are visible now.
inline Names Visible_Controls(const TComponent &Window) {
    Names names;
    for (int i = 0; i < Window.ComponentCount(); ++i) {
        auto *control = dynamic_cast<TControl *>(Window.Components(i));
        if (control != nullptr && control->Visible()) {
            names.insert(control->Name());
        }
    }
    return names;
}
