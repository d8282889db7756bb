/*
 * Passes text between the program's UTF-8 strings and Qt's clipboard, through one shared object
 * that holds no text itself.
 */
#include "vcl/Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>

std::string TClipboard::AsText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void TClipboard::SetAsText(const std::string &Value) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Value));
}

TClipboard *Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
