// Static caption, left-aligned and centred vertically in its fixed box.
#pragma once

#include "Controls.h"

#include <string>

class TLabel : public TControl {
public:
    explicit TLabel(TComponent *AOwner);

    std::string Caption() const;
    void SetCaption(const std::string &Value);
};
