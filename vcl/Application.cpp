#include "Application.h"

#include "Form.h"
#include "Icon.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStyleFactory>

#include <cstdio>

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

std::string Describe(const std::exception_ptr &error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "An unknown error occurred";
    }
}

} // namespace

TApplication::TApplication(int &argc, char **argv) : TComponent(nullptr) {
    // Layout sizes are pixels of a 96-dpi screen; they must not grow with it.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    qt_ = std::make_unique<GuardedApplication>(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    // The layouts name the classic faces; Liberation Sans and Mono have their metrics.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    Application = this;
}

TApplication::~TApplication() {
    // The windows go before the Qt application they live in.
    DestroyComponents();
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::SetTitle(const std::string &Value) {
    title_ = Value;
    QApplication::setApplicationName(QString::fromStdString(Value));
}

void TApplication::SetDesktopFileName(const std::string &Value) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(Value));
}

void TApplication::SetIcon(const std::string &ResName) {
    QApplication::setWindowIcon(Load_Icon(ResName));
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    QApplication::quit();
}

void TApplication::HandleException(const std::exception_ptr &Error) {
    const std::string message = Describe(Error);
    if (Application == nullptr) {
        std::fprintf(stderr, "%s\n", message.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Application->Title()),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}
