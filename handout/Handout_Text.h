// A handout as text: what a window shows (its title, fields, lines and
// working), the lines of the text file that holds it, and the kind of file
// a chosen name stands for. No toolkit here: the dialog and the PDF writer
// are in Save_Working.
#pragma once

#include <string>
#include <vector>

// What a window shows, as a handout holds it.
struct THandout {
    std::string Title;
    // "Name: value" of each field that is not empty, in tab order.
    std::vector<std::string> Fields;
    // The lines that the window writes, as they show, top to bottom.
    std::vector<std::string> Lines;
    // The working memo's lines.
    std::vector<std::string> Working;
    // Parts after the working, each under a heading of its own; in a PDF each
    // starts a new page, its lines in the working's fixed pitch.
    struct Section {
        std::string Heading;
        std::vector<std::string> Lines;
    };
    std::vector<Section> Sections;
};

enum class THandout_Kind { Text, Pdf };

// The file that a name chosen in the dialog stands for.
struct THandout_File {
    std::string Path;
    THandout_Kind Kind;
};

// The dialog's file types, in the order it offers them.
inline constexpr const char *Handout_Text_Filter = "Text (*.txt)";
inline constexpr const char *Handout_Pdf_Filter = "PDF (*.pdf)";

// The text file's lines: the title, the moment of saving (Saved_At, as
// YYYY-MM-DDTHH:MM:SS), an empty line, the fields and the window's lines
// followed by an empty line where there are any, then the working, then each
// section after an empty line: its heading, an empty line and its lines.
std::vector<std::string> Handout_Lines(const THandout &Handout, const std::string &Saved_At);

// A name ending in .txt or .pdf (in any case) keeps that kind; any other
// name takes the chosen file type's kind, and its extension is added.
THandout_File Handout_File(const std::string &Chosen, THandout_Kind Chosen_Type);
