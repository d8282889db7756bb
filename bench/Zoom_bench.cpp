// How long one zoom step takes with every window of the program open, on a
// screen large enough for each at the steps timed: every window's client
// size, places, fonts and pictures follow at once. Steps up from 100 to 125
// percent and back, and from 175 to 200 and back, where the glyphs double.
#include "Widget_Bench.h"
#include "about/RSA_Encrypt_AboutUnit.h"
#include "app/Zoom.h"
#include "attacks/Attacks_Unit.h"
#include "break_key/Break_Key_Unit.h"
#include "exercises/Exercises_Unit.h"
#include "key_set/Key_Set_Unit.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "sign_verify/Sign_Verify_Unit.h"
#include "text_messages/Text_Messages_Unit.h"
#include "working/Working_Unit.h"

#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::vector<std::unique_ptr<TForm>> Open_Every_Window() {
    std::vector<std::unique_ptr<TForm>> windows;
    windows.push_back(std::make_unique<TForm_Main_Encrypt_Decrypt>(nullptr));
    windows.push_back(std::make_unique<TForm_About>(nullptr));
    windows.push_back(std::make_unique<TForm_Key_Set>(nullptr));
    windows.push_back(std::make_unique<TForm_Working>(nullptr));
    windows.push_back(std::make_unique<TForm_Text_Messages>(nullptr));
    windows.push_back(std::make_unique<TForm_Break_Key>(nullptr));
    windows.push_back(std::make_unique<TForm_Sign_Verify>(nullptr));
    windows.push_back(std::make_unique<TForm_Attacks>(nullptr));
    windows.push_back(std::make_unique<TForm_Exercises>(nullptr));
    for (const std::unique_ptr<TForm> &window : windows) {
        window->Show();
    }
    QApplication::processEvents();
    return windows;
}

// Each iteration is one step, alternately up and down; the windows are
// drawn after it, as they would be on the screen.
void Zoom_Step(benchmark::State &state, int From, int To) {
    Zoom::Set_Percent(From);
    const std::vector<std::unique_ptr<TForm>> windows = Open_Every_Window();
    bool up = true;
    for (auto _ : state) {
        Zoom::Set_Percent(up ? To : From);
        for (const std::unique_ptr<TForm> &window : windows) {
            window->Widget()->repaint();
        }
        up = !up;
    }
    Zoom::Set_Percent(100);
}

} // namespace

int main(int argc, char **argv) {
    return Run_Widget_Benchmarks(argc, argv, [] {
        benchmark::RegisterBenchmark("Zoom_Step/100_125", [](benchmark::State &state) {
            Zoom_Step(state, 100, 125);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Zoom_Step/175_200", [](benchmark::State &state) {
            Zoom_Step(state, 175, 200);
        })->Unit(benchmark::kMillisecond);
    });
}
