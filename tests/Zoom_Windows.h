// The program's windows for the zoom tests: each built on its own, with one
// control whose place is compared at every zoom.
#pragma once

#include "about/RSA_Encrypt_AboutUnit.h"
#include "attacks/Attacks_Unit.h"
#include "break_key/Break_Key_Unit.h"
#include "exercises/Exercises_Unit.h"
#include "key_set/Key_Set_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"
#include "working/Working_Unit.h"

#include <memory>
#include <ostream>

struct Zoom_Window {
    const char *Name;
    std::unique_ptr<TForm> (*Make)();
    // A control whose place is compared; a picture or glyph where the
    // window has one.
    const char *Control;
    const char *Picture;
    // A window of rows reflows: its fonts follow the factor, its places and
    // sizes its layout.
    bool Reflows = false;
};

template <class Window> std::unique_ptr<TForm> Make_Window() {
    return std::make_unique<Window>(nullptr);
}

inline const Zoom_Window Zoom_Windows[] = {
    {"Main", &Make_Window<TForm_Main_Encrypt_Decrypt>, "Edit_Key_Pair_1",
     "KelZoomBitBtn_Paste_Key_1"},
    {"About", &Make_Window<TForm_About>, "Memo1", "Image1"},
    {"Key_Set", &Make_Window<TForm_Key_Set>, "BitBtn_Copy_Private", nullptr, true},
    {"Working", &Make_Window<TForm_Working>, "BitBtn_Close", nullptr, true},
    {"Text_Messages", &Make_Window<TForm_Text_Messages>, "BitBtn_Paste", nullptr, true},
    {"Break_Key", &Make_Window<TForm_Break_Key>, "Memo_Working", nullptr, true},
    {"Sign_Verify", &Make_Window<TForm_Sign_Verify>, "ProgressBar_Search", nullptr, true},
    {"Attacks", &Make_Window<TForm_Attacks>, "BitBtn_Chosen_Ciphertext_Example", nullptr, true},
    {"Exercises", &Make_Window<TForm_Exercises>, "BitBtn_New_Set", nullptr, true},
};

inline std::ostream &operator<<(std::ostream &Out, const Zoom_Window &Window) {
    return Out << Window.Name;
}
