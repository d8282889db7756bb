#include "vcl/Digest.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>

std::array<std::uint8_t, 32> Sha256(std::string_view Bytes) {
    // One hash object a thread, reset for each digest: a search takes a
    // hundred thousand digests, and a new object costs as much as a digest.
    thread_local QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.reset();
    hash.addData(QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size())));
    const QByteArrayView result = hash.resultView();
    std::array<std::uint8_t, 32> digest{};
    std::copy_n(reinterpret_cast<const std::uint8_t *>(result.data()),
                std::min<qsizetype>(result.size(), 32), digest.begin());
    return digest;
}
