#include "vcl/Application.h"

#include "vcl/Dispatch.h"
#include "vcl/Form.h"
#include "vcl/Icon.h"
#include "vcl/Zoom_Style.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

TApplication *Application = nullptr;

namespace {

// Errors raised while Qt delivers an event (a key, a click, a paint) are
// reported like those of the program's own handlers.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            TApplication::HandleException(std::current_exception());
            return false;
        }
    }
};

} // namespace

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr) {
    // Layout sizes are pixels of a 96-dpi screen; they must not grow with it.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qt_ = std::make_unique<GuardedApplication>(argc, argv);
    Install_Zoom_Style("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
    // The layouts name the classic faces; Liberation Sans and Mono have their metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    Start_Queued_Calls();
    Application = this;
}

TApplication::~TApplication() {
    // The windows go before the Qt application they live in, and with them
    // whatever work hands calls back to them.
    DestroyComponents();
    Stop_Queued_Calls();
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::SetTitle(const std::string &Value) {
    title_ = Value;
    Set_Caption_Of_Errors(Value);
    QApplication::setApplicationName(QString::fromStdString(Value));
}

void TApplication::SetDesktopFileName(const std::string &Value) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(Value));
}

void TApplication::SetIcon(const std::string &ResName) {
    QApplication::setWindowIcon(Load_Icon(ResName));
}

namespace {

// Waits for the first paint of a window, then queues Work, which therefore
// runs once that paint has reached the screen. A window that is not painted
// soon (one started minimised) does not hold the work back for long.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget *window, std::function<void()> work)
        : QObject(window), window_(window), work_(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(Longest_Wait_Ms, this, [this] { Fire(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            Fire();
        }
        return false;
    }

private:
    static constexpr int Longest_Wait_Ms = 1000;

    void Fire() {
        if (!work_) {
            return;
        }
        window_->removeEventFilter(this);
        QTimer::singleShot(0, qApp, std::exchange(work_, nullptr));
        deleteLater();
    }

    QWidget *window_;
    std::function<void()> work_;
};

} // namespace

void TApplication::SetMainForm(TForm *Form) {
    mainForm_ = Form;
    TForm::SetMainForm(Form);
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    if (!afterShow_.empty()) {
        new FirstPaintWatcher(mainForm_->Widget(), [this] { RunAfterShow(); });
    }
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::RunAfterShow() {
    std::vector<std::function<void()>> work;
    work.swap(afterShow_);
    for (const std::function<void()> &step : work) {
        try {
            step();
        } catch (...) {
            HandleException(std::current_exception());
        }
    }
}

void TApplication::Terminate() {
    QApplication::quit();
}

void TApplication::HandleException(const std::exception_ptr &Error) {
    Report_Error(Error);
}
