// The baseline for the start-up measurement: the least a Qt Widgets program
// with a window like the main window does. A window of the same client size
// with a menu bar of three menus and five line edits at the main window's
// places, in the same Fusion style and the default font; no pictures, no
// fonts of its own, no second window. It ends when its window is closed.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *bar = new QMenuBar(&window);
    for (const char *title : {"&File", "&Options", "&Help"}) {
        bar->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    }
    layout->setMenuBar(bar);
    auto *client = new QWidget(&window);
    client->setFixedSize(620, 368);
    layout->addWidget(client);

    struct Place {
        int Left, Top, Width;
    };
    for (const Place place : {Place{105, 8, 136}, Place{105, 56, 328}, Place{105, 168, 136},
                              Place{105, 216, 328}, Place{105, 328, 136}}) {
        auto *edit = new QLineEdit(client);
        edit->setGeometry(place.Left, place.Top, place.Width, 32);
    }
    window.show();
    return QApplication::exec();
}
