// Push button with a caption, a click event and a glyph strip: NumGlyphs
// images of equal width side by side, the first drawn while the button is
// enabled, the second while it is disabled. The colour of the glyph's
// bottom-left pixel is drawn transparent.
#pragma once

#include "vcl/Bitmap.h"
#include "vcl/Controls.h"
#include "vcl/Modal_Result.h"
#include "vcl/ShortCut.h"

#include <string>

class QShortcut;

// An OK button reads "OK", shows a green check mark (a grey outline while
// disabled), is the window's default button and closes a modal window with
// mrOk.
enum class TBitBtnKind { bkCustom, bkOK };

class TBitBtn : public TControl {
public:
    explicit TBitBtn(TComponent *AOwner);
    ~TBitBtn() override;

    std::string Caption() const;
    void SetCaption(const std::string &Value);

    // The glyph strip; written in place, the button redraws from it.
    TBitmap *Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);

    void SetKind(TBitBtnKind Value);
    // The default button is pressed by Enter wherever the focused control
    // does not take Enter itself.
    bool Default() const;
    void SetDefault(bool Value);
    // The cancel button is pressed by Escape that the focused control leaves
    // alone, while it is shown and enabled, in place of the window's own
    // Escape (TForm::CloseOnEscape).
    bool Cancel() const { return cancel_; }
    void SetCancel(bool Value) { cancel_ = Value; }
    // A click gives the button's form this modal result before OnClick runs;
    // mrNone leaves the form open.
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult Value) { modalResult_ = Value; }

    // A key that presses the button from anywhere in its window while the
    // button is shown and enabled; 0 for none.
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut Value);

    TNotifyEvent OnClick;

protected:
    // The glyph is drawn again from the strip at the new zoom.
    void ZoomChanged() override;

private:
    void GlyphChanged();
    void Clicked();

    TBitmap glyph_;
    int numGlyphs_ = 1;
    bool glyphPending_ = false;
    TModalResult modalResult_ = mrNone;
    bool cancel_ = false;
    TShortCut shortCut_ = 0;
    QShortcut *shortCutKey_ = nullptr;
};
