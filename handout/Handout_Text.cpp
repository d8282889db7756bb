/*
 * Flattens a handout into the ordered lines that both the text file and the PDF are built from,
 * and settles a chosen path's kind by its extension.
 */
#include "handout/Handout_Text.h"

#include <algorithm>
#include <cctype>

std::vector<std::string> Handout_Lines(const THandout &Handout, const std::string &Saved_At) {
    std::vector<std::string> lines = {Handout.Title, Saved_At, ""};
    lines.insert(lines.end(), Handout.Fields.begin(), Handout.Fields.end());
    lines.insert(lines.end(), Handout.Lines.begin(), Handout.Lines.end());
    if (!Handout.Fields.empty() || !Handout.Lines.empty()) {
        lines.emplace_back();
    }
    // Handout_Pdf clears the sections and counts back Working.size() lines from the end to find
    // the table rows, so nothing may follow the working here.
    lines.insert(lines.end(), Handout.Working.begin(), Handout.Working.end());
    for (const THandout::Section &section : Handout.Sections) {
        lines.emplace_back();
        lines.push_back(section.Heading);
        lines.emplace_back();
        lines.insert(lines.end(), section.Lines.begin(), section.Lines.end());
    }
    return lines;
}

THandout_File Handout_File(const std::string &Chosen_Name, THandout_Kind Chosen_Type) {
    // The extension is what follows the last dot of the file's own name.
    const std::size_t name = Chosen_Name.find_last_of('/');
    const std::size_t dot = Chosen_Name.find_last_of('.');
    std::string suffix;
    // A dot in a folder's name doesn't count: "/a.b/notes" leaves the suffix empty.
    if (dot != std::string::npos && (name == std::string::npos || dot > name)) {
        suffix = Chosen_Name.substr(dot + 1);
    }
    // Bytes from 0x80 up pass unchanged, so the locale can't alter parts of UTF-8 characters.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) {
        return static_cast<char>(c < 0x80 ? std::tolower(c) : c);
    });
    if (suffix == "txt") {
        return {Chosen_Name, THandout_Kind::Text};
    }
    if (suffix == "pdf") {
        return {Chosen_Name, THandout_Kind::Pdf};
    }
    // "notes.doc" chosen as PDF becomes "notes.doc.pdf".
    return {Chosen_Name + (Chosen_Type == THandout_Kind::Pdf ? ".pdf" : ".txt"), Chosen_Type};
}
