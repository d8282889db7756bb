// Read-only byte streams: over memory, and over a resource that travels
// inside the executable, found by type name and resource name without regard
// to letter case.
#pragma once

#include "vcl/Classes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EResNotFound : public Exception {
public:
    explicit EResNotFound(const std::string &Name);
};

class TStream : public TObject {
public:
    // Copies up to Count bytes from the present position; returns how many.
    std::size_t Read(void *Buffer, std::size_t Count);
    std::size_t Size() const { return size_; }
    std::size_t Position() const { return position_; }

protected:
    void SetData(const std::uint8_t *Data, std::size_t Size);

private:
    const std::uint8_t *data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
};

class TMemoryStream : public TStream {
public:
    explicit TMemoryStream(std::vector<std::uint8_t> Bytes);

private:
    std::vector<std::uint8_t> bytes_;
};

class TResourceStream : public TStream {
public:
    // Raises EResNotFound when the executable carries no such resource.
    TResourceStream(const std::string &ResName, const std::string &ResType);
    ~TResourceStream() override;

    // The resource tree searched, ":/resources" unless a test points it at
    // a tree of its own.
    static void SetSearchRoot(const std::string &Root);
    static std::string SearchRoot();

private:
    struct Resource;
    std::unique_ptr<Resource> resource_;
};
