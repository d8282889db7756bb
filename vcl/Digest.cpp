#include "Digest.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>

std::array<std::uint8_t, 32> Sha256(std::string_view Bytes) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size())),
                                 QCryptographicHash::Sha256);
    std::array<std::uint8_t, 32> digest{};
    std::copy_n(reinterpret_cast<const std::uint8_t *>(hash.constData()),
                std::min<qsizetype>(hash.size(), 32), digest.begin());
    return digest;
}
