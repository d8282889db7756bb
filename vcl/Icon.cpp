#include "Icon.h"

#include "Stream.h"

#include <QPixmap>

#include <cstdint>
#include <vector>

QIcon Load_Icon(const std::string &ResName) {
    TResourceStream stream(ResName, "ICON");
    std::vector<std::uint8_t> bytes(stream.Size());
    stream.Read(bytes.data(), bytes.size());
    // The ico reader keeps the transparent areas of the picture.
    QPixmap pixmap;
    pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "ICO");
    return QIcon(pixmap);
}
