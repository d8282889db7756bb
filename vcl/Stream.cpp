/*
 * Serves bytes from memory through one forward-moving position. Each derived stream first fills
 * its own buffer, then hands the base a pointer and size through SetData, and Read copies from
 * there. The base never owns that buffer, so it must stay in place and unresized while the stream
 * is read.
 */
#include "vcl/Stream.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

EResNotFound::EResNotFound(const std::string &Name)
    : Exception("Resource " + Name + " not found") {}

std::size_t TStream::Read(void *Buffer, std::size_t Count) {
    // The position never passes the size, so the subtraction cannot wrap: with 10 bytes, position
    // 8 and Count 5, this gives 2.
    const std::size_t count = std::min(Count, size_ - position_);
    // At the end, or with no data, Buffer and a possibly null data_ stay untouched.
    if (count > 0) {
        std::memcpy(Buffer, data_ + position_, count);
        position_ += count;
    }
    return count;
}

void TStream::SetData(const std::uint8_t *Data, std::size_t Size) {
    data_ = Data;
    size_ = Size;
    position_ = 0;
}

TMemoryStream::TMemoryStream(std::vector<std::uint8_t> Bytes) : bytes_(std::move(Bytes)) {
    SetData(bytes_.data(), bytes_.size());
}

struct TResourceStream::Resource {
    QByteArray bytes;
};

namespace {

// Resource names are plain words; anything else must not reach the path.
bool Is_Plain_Name(const std::string &name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_';
    });
}

QString &Search_Root() {
    static QString root = QStringLiteral(":/resources");
    return root;
}

// Resources are stored under upper-case names, so any spelling finds them.
QString Resource_Path(const std::string &name, const std::string &type) {
    // Type comes before name: "logo" of type "png" gives ":/resources/PNG/LOGO" under the default
    // root.
    return QStringLiteral("%1/%2/%3")
        .arg(Search_Root(), QString::fromStdString(type).toUpper(),
             QString::fromStdString(name).toUpper());
}

} // namespace

TResourceStream::TResourceStream(const std::string &ResName, const std::string &ResType)
    : resource_(std::make_unique<Resource>()) {
    QFile file(Resource_Path(ResName, ResType));
    // The name checks come first, so a refused name is never opened.
    if (!Is_Plain_Name(ResName) || !Is_Plain_Name(ResType) || !file.open(QIODevice::ReadOnly)) {
        throw EResNotFound(ResName);
    }
    resource_->bytes = file.readAll();
    SetData(reinterpret_cast<const std::uint8_t *>(resource_->bytes.constData()),
            static_cast<std::size_t>(resource_->bytes.size()));
}

// Defined here because unique_ptr needs the complete Resource to delete it.
TResourceStream::~TResourceStream() = default;

void TResourceStream::SetSearchRoot(const std::string &Root) {
    Search_Root() = QString::fromStdString(Root);
}

std::string TResourceStream::SearchRoot() {
    return Search_Root().toStdString();
}
