#include "Clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

std::string TClipboard::AsText() const {
    const QByteArray bytes = QGuiApplication::clipboard()->text().toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void TClipboard::SetAsText(const std::string &Value) {
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(Value.data(), static_cast<qsizetype>(Value.size())));
}

TClipboard *Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
