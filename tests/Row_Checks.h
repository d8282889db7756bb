// What every window of rows holds to at any size: its shown controls stand
// in the order the window made them, no two overlap, and none is cut (each
// as tall as its font, a text as tall as it needs at its width, a button as
// wide as its caption).
#pragma once

#include "vcl/Controls.h"
#include "vcl/Form.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

inline void Expect_Rows_Whole(const TForm *Window) {
    std::vector<const TControl *> controls;
    for (int index = 0; index < Window->ComponentCount(); ++index) {
        const auto *control = dynamic_cast<const TControl *>(Window->Components(index));
        if (control != nullptr && control->Visible()) {
            controls.push_back(control);
        }
    }
    const auto place = [Window](const TControl *Control) {
        return QRect(Control->Widget()->mapTo(Window->Widget(), QPoint(0, 0)),
                     Control->Widget()->size());
    };
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const TControl *control = controls[index];
        SCOPED_TRACE(control->Name());
        const QRect here = place(control);
        if (index > 0) {
            EXPECT_GE(here.center().y(), place(controls[index - 1]).top());
        }
        for (std::size_t other = index + 1; other < controls.size(); ++other) {
            EXPECT_FALSE(here.intersects(place(controls[other]))) << controls[other]->Name();
        }
        const QWidget *widget = control->Widget();
        const QFontMetrics metrics(widget->font());
        EXPECT_GE(here.height(), metrics.height());
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            EXPECT_GE(here.height(), label->heightForWidth(here.width()));
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            EXPECT_GE(here.width(), metrics.horizontalAdvance(button->text()));
        }
    }
}
