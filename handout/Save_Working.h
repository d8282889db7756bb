// A window's working saved as a handout: a text or PDF file that the user
// names in a file dialog. A window says only what it is (its caption), which
// memo holds its working and which file name to propose; what goes into the
// file is read from its controls: the fields in tab order under their
// accessible names, the lines that the window writes (messages, verdicts),
// then the working exactly as shown. A file is written whole or not at all,
// and a failure is reported with the system's reason.
#pragma once

#include "handout/Handout_Text.h"
#include "vcl/Form.h"
#include "vcl/Layout.h"
#include "vcl/Memo.h"
#include "vcl/ShortCut.h"

#include <functional>
#include <string>
#include <vector>

// The button that saves a window's working, the same in every window.
inline constexpr const char *Save_Working_Caption = "Save...";
inline constexpr const char *Save_Working_Hint = "Save the working as a text or PDF file";
inline constexpr const char *Save_Working_Accessible_Name = "Save working";
inline constexpr TShortCut Save_Working_Short_Cut = scCtrl | 'S';

// The row of a window's Save button: its member BitBtn_Save, pressed, runs
// its BitBtn_SaveClick.
template <class Row>
Row Save_Working_Row(int Left, int Top, int Width, int Height, const TFont_Row *Font, int Tab_Order,
                     TEdge_Rule Right = TEdge_Rule::Stay, TEdge_Rule Bottom = TEdge_Rule::Stay) {
    using Form = typename Row::Window;
    return {.Member = &Form::BitBtn_Save,
            .Name = "BitBtn_Save",
            .Left = Left,
            .Top = Top,
            .Width = Width,
            .Height = Height,
            .Caption = Save_Working_Caption,
            .Hint = Save_Working_Hint,
            .Accessible_Name = Save_Working_Accessible_Name,
            .Font = Font,
            .Tab_Order = Tab_Order,
            .Event = &Form::BitBtn_SaveClick,
            .Right = Right,
            .Bottom = Bottom,
            .Short_Cut = Save_Working_Short_Cut};
}

// What Form shows now; Working is its memo of the working.
THandout Read_Handout(const TForm *Form, const TMemo *Working);

// The folder saved to last, as kept in the user's settings: empty where none
// is kept or the value is not a full path. Keeping writes and syncs the file;
// a settings folder that cannot be written costs nothing but the keeping.
std::string Kept_Handout_Folder();
void Keep_Handout_Folder(const std::string &Folder);

// Where the dialog starts: the folder saved to last (Last) where it still
// exists, else the user's documents folder where it exists, else the home
// folder.
std::string Handout_Start_Folder(const std::string &Last, const std::string &Documents,
                                 const std::string &Home);

// The handout as a PDF document, on the locale's paper (Letter where the
// locale's paper is Letter, else A4), every line within the margins, pages
// numbered: the working in a fixed pitch, each of its rows whole on one line
// of one page (set smaller where it is too wide); the title, fields and
// lines at their own size, wrapped where too wide, the continuation indented.
std::string Handout_Pdf(const THandout &Handout, const std::string &Saved_At);

// Writes the handout to File; returns an empty text, or the system's reason
// why the file could not be written, in which case any file that was there
// is left as it was.
std::string Write_Handout(const THandout &Handout, const std::string &Saved_At,
                          const THandout_File &File);

// Asks for a file in the "Save Working" dialog, proposing Proposed_Name, and
// saves Form's handout there; a failure is told in a message box.
void Save_Working(TForm *Form, const TMemo *Working, const std::string &Proposed_Name);

// The same for a window that writes its handout itself: Make gives it once a
// file is chosen.
void Save_Handout(TForm *Form, const std::function<THandout()> &Make,
                  const std::string &Proposed_Name);
