// A label's tone: green or red and bold, readable on the window's face
// colour, and back to the window's own colour and weight when plain again.
#include "Contrast.h"
#include "vcl/Form.h"
#include "vcl/Label.h"

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs one test body over a table of tones, each row saying whether green or red should lead. The
// body reads the plain colour before it sets a tone, checks the palette and font of the widget
// beneath, then returns to plain and compares with that first reading. A new red or green tone
// needs only another row.
struct Tone_Case {
    const char *Name;
    TTone Tone;
    // Which of red and green carries the colour.
    bool Green;
};

const Tone_Case Tone_Cases[] = {
    {"Success", TTone::Success, true},
    {"Failure", TTone::Failure, false},
};

class LabelToneTest : public testing::TestWithParam<Tone_Case> {};

TEST_P(LabelToneTest, AToneColoursAndEmboldensTheCaptionReadablyAndPlainTakesItBack) {
    const auto form = std::make_unique<TForm>(nullptr);
    TLabel *label = TComponent::Create<TLabel>(form.get());
    label->SetCaption("Valid: the signature fits.");
    // Bold is off at the start, so the bold found later can only come from the tone.
    label->Font()->SetBold(false);
    const QWidget *widget = label->Widget();
    const QColor plain = widget->palette().color(QPalette::WindowText);

    label->SetTone(GetParam().Tone);
    EXPECT_EQ(label->Tone(), GetParam().Tone);
    const QColor toned = widget->palette().color(QPalette::WindowText);
    // The leading channel must exceed twice each of the others: with green at 100, red and blue
    // may be 49 at most.
    const int colour = GetParam().Green ? toned.green() : toned.red();
    const int other = GetParam().Green ? toned.red() : toned.green();
    EXPECT_GT(colour, 2 * other) << toned.name().toStdString();
    EXPECT_GT(colour, 2 * toned.blue()) << toned.name().toStdString();
    EXPECT_GE(Contrast_Ratio(toned, widget->palette().color(QPalette::Window)), 4.5)
        << toned.name().toStdString();
    EXPECT_TRUE(widget->font().bold());

    label->SetTone(TTone::Plain);
    EXPECT_EQ(label->Tone(), TTone::Plain);
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), plain);
    EXPECT_FALSE(widget->font().bold());
}

INSTANTIATE_TEST_SUITE_P(EveryTone, LabelToneTest, testing::ValuesIn(Tone_Cases),
                         [](const auto &Case) { return std::string(Case.param.Name); });

} // namespace
