// How long the Text Messages window takes to handle a keystroke, on Qt's
// offscreen platform, with a text at its full 200 characters and both rows
// shown: a letter typed and erased at the end of the text or in its middle
// (the coded blocks change, the numbers to decode follow them, both rows and
// the table are worked out again), the same in Character codes, and a digit
// typed and erased at the start of the key pair to decode (the decoding row
// alone changes). Beside them, the window's texts alone for the same inputs.
#include "Widget_Bench.h"
#include "text_messages/Text_Messages_Text.h"
#include "text_messages/Text_Messages_Unit.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

struct Keystroke_Case {
    const char *Name;
    bool Character_Codes;
    // Where the caret types: the text's end, its middle, or the start of the
    // key pair to decode.
    enum { Text_End, Text_Middle, Decode_Pair_Start } Place;
};

const Keystroke_Case Keystroke_Cases[] = {
    {"letters/text_end", false, Keystroke_Case::Text_End},
    {"letters/text_middle", false, Keystroke_Case::Text_Middle},
    {"character_codes/text_end", true, Keystroke_Case::Text_End},
    {"letters/decode_pair_start", false, Keystroke_Case::Decode_Pair_Start},
};

// The window as Options > Text Messages... shows it, with every input typed.
std::unique_ptr<TForm_Text_Messages> Filled_Window(bool character_codes) {
    auto window = std::make_unique<TForm_Text_Messages>(nullptr);
    window->Show_With_Key_Pairs({Public_Pair, Private_Pair});
    if (character_codes) {
        window->RadioButton_Character_Codes->SetChecked(true);
    }
    window->Edit_Text->SetText(Text_Of_199());
    QCoreApplication::processEvents();
    return window;
}

// A key typed, then Backspace, one key an iteration.
void Keystroke(benchmark::State &state, const Keystroke_Case &c) {
    const auto window = Filled_Window(c.Character_Codes);
    const bool decode_pair = c.Place == Keystroke_Case::Decode_Pair_Start;
    TEdit *field = decode_pair ? window->Edit_Decode_Pair : window->Edit_Text;
    const int text_end = static_cast<int>(field->Text().size());
    field->SetSelStart(decode_pair ? 0 : c.Place == Keystroke_Case::Text_Middle ? 100 : text_end);
    // A leading 1 keeps the exponent below 2147483647: the blocks decode to
    // other numbers, and both rows still show.
    const Qt::Key typed = decode_pair ? Qt::Key_1 : Qt::Key_X;
    bool type = true;
    for (auto _ : state) {
        QTest::keyClick(field->Widget(), type ? typed : Qt::Key_Backspace);
        type = !type;
    }
    const bool both_rows = !window->Edit_Coded_Blocks->Text().empty() &&
                           !window->Edit_Text_Back->Text().empty() &&
                           window->Memo_Blocks->Lines().size() > 100U;
    if (!both_rows) {
        state.SkipWithError("the window does not show both rows");
    }
    if (window->Edit_Text->Text().size() != (type || decode_pair ? 199U : 200U)) {
        state.SkipWithError("the keystrokes did not reach the text as expected");
    }
}

// Describe alone on the texts of the letter typed at the end.
void Texts_Alone(benchmark::State &state) {
    const std::string text = Text_Of_199() + "x";
    const Text_Messages_Text::Text_Messages_View coded =
        Text_Messages_Text::Describe(text, Text_Coding::Code::Letters, Public_Pair, "", "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Text_Messages_Text::Describe(
            text, Text_Coding::Code::Letters, Public_Pair, coded.Coded_Blocks, Private_Pair));
    }
}

} // namespace

int main(int argc, char **argv) {
    return Run_Widget_Benchmarks(argc, argv, [] {
        for (const Keystroke_Case &c : Keystroke_Cases) {
            benchmark::RegisterBenchmark((std::string("Keystroke/") + c.Name).c_str(),
                                         [&c](benchmark::State &state) { Keystroke(state, c); })
                ->Unit(benchmark::kMicrosecond);
        }
        benchmark::RegisterBenchmark("Texts_Alone/letters", Texts_Alone)
            ->Unit(benchmark::kMicrosecond);
    });
}
