#include "Widget_Bench.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler Previous_Handler = nullptr;

// The offscreen platform says on every showing of a window that it cannot
// raise it, and as a resizable window takes its size that it cannot pass on
// its size hints; nothing else is kept from the output.
void Quiet_Raise(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support propagateSizeHints()")) {
        return;
    }
    if (Previous_Handler != nullptr) {
        Previous_Handler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

// The int result exists only so that prepared_ can be initialised by this call; prepared_ must
// stay declared before application_, since members are initialised in declaration order.
int Widget_Bench_Application::Prepare() {
    // A platform already named in the environment wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Previous_Handler = qInstallMessageHandler(Quiet_Raise);
    return 0;
}

// The platform is chosen before the application object exists.
Widget_Bench_Application::Widget_Bench_Application(int &argc, char **argv)
    : prepared_(Prepare()), application_(argc, argv) {
    (void)prepared_;
    application_.SetTitle("Corvane's RSA Encrypter/Decrypter Program");
}

int Run_Widget_Benchmarks(int &argc, char **argv, const std::function<void()> &Register,
                          benchmark::BenchmarkReporter *Reporter) {
    const Widget_Bench_Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever is left besides the program
    // name ends the run with 1 before Register is called.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Register();
    benchmark::RunSpecifiedBenchmarks(Reporter);
    benchmark::Shutdown();
    return 0;
}

std::string Text_Of_199() {
    const std::string unit = "The quick brown fox jumps over the lazy dog ";
    std::string text;
    while (text.size() < 199) {
        text += unit;
    }
    // The unit has 44 characters, so the loop stops at five copies, 220, and the cut leaves four
    // copies and 23 characters of the fifth.
    text.resize(199);
    return text;
}
