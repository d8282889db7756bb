// Progress bar: how far a long piece of work has come, as a Position from 0
// to Max, drawn as a bar without text, as on the classic desktop.
#pragma once

#include "vcl/Controls.h"

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TComponent *AOwner);

    // Kept within 0 to Max.
    int Position() const;
    void SetPosition(int Value);
    // 100 unless set; a Position past a lower Max comes down to it.
    int Max() const;
    void SetMax(int Value);
};
