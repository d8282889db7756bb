#include "Clipbrd.h"

#include "Single_Byte.h"

#include <QClipboard>
#include <QGuiApplication>

std::string TClipboard::AsText() const {
    return ToBytes(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const std::string &Value) {
    QGuiApplication::clipboard()->setText(FromBytes(Value));
}

TClipboard *Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
