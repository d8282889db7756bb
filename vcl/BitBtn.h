// Push button with a caption and a click event.
#pragma once

#include "Controls.h"

#include <string>

class TBitBtn : public TControl {
public:
    explicit TBitBtn(TComponent *AOwner);

    std::string Caption() const;
    void SetCaption(const std::string &Value);
    TNotifyEvent OnClick;
};
