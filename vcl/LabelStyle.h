// How a label sets its caption in its fixed box: horizontal alignment,
// vertical placement and word wrapping.
#pragma once

#include "Label.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };

void SetAlignment(TLabel *Label, TAlignment Value);
void SetLayout(TLabel *Label, TTextLayout Value);
// A wrapped caption breaks between words to fit the box's width.
void SetWordWrap(TLabel *Label, bool Value);
