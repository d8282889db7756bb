// The platform layer's texts are single-byte strings, Qt's are UTF-16: how
// the one becomes the other. Only for the layer's own implementation files.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Characters beyond Latin-1 read as '?', so they can never pass for a digit,
// a comma or a space; each character stays one byte, keeping indexes aligned.
inline std::string ToBytes(const QString &text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline QString FromBytes(const std::string &text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
