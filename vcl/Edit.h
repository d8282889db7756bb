// Single-line edit field. Its texts are UTF-8, like every text of the
// platform layer; positions (SelStart, SelLength) count UTF-16 code units, as
// the widget does, which is one per character outside the rare characters
// beyond the Basic Multilingual Plane. OnChange runs once after every change
// of the contents, whoever made it, and a write of a different text runs it
// before the write returns. A field with a filter runs it first, so that
// OnChange sees the filtered text.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Edit_Filter.h"

#include <exception>
#include <string>

class QLineEdit;

class TEdit : public TControl {
public:
    explicit TEdit(TComponent *AOwner);

    std::string Text() const;
    // An equal text changes nothing; a different one puts the caret at the
    // start with nothing selected, then runs OnChange.
    void SetText(const std::string &Value);

    // From now on every change of the contents, typed, pasted, cut, undone
    // or written by the program, goes through Filter while the window's
    // handler gate Gate is open: the edit writes what Filter keeps, with the
    // gate closed and without raising OnChange for that write, and then
    // raises OnChange once. While the gate is closed (the window writes its
    // own fields) nothing is filtered. Gate must outlive the edit's events.
    void SetFilter(Input_Filter Filter, bool &Gate);

    // Start of the selection, or the caret when nothing is selected.
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    void SelectAll();

    // Empties the field and runs OnChange, even when it was empty already.
    void Clear();
    void CopyToClipboard();
    // Inserts the clipboard's text in place of the selection; without text on
    // the clipboard nothing happens.
    void PasteFromClipboard();

    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    // Grey text shown in place of an empty field's contents; never its Text.
    std::string TextHint() const;
    void SetTextHint(const std::string &Value);

    TNotifyEvent OnChange;

private:
    QLineEdit *LineEdit() const;
    void ContentsChanged();
    void Change();
    void Apply_Filter();

    // While the program itself drives a Qt edit operation, a failing change
    // handler is held here and raised again once Qt is done, so the error
    // reaches the program's caller as it would from a direct write.
    int programCalls_ = 0;
    std::exception_ptr pendingError_;
    Input_Filter filter_;
    bool *gate_ = nullptr;
};
