#include "vcl/Digest.h"

#include <openssl/evp.h>
#include <openssl/opensslv.h>

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// libcrypto is loaded at the first digest, not at the program's start: most
// sessions take none, and loading it costs every start a few million
// instructions of the dynamic linker's.
struct Crypto {
    decltype(&EVP_MD_fetch) Fetch = nullptr;
    decltype(&EVP_MD_free) Free = nullptr;
    decltype(&EVP_MD_CTX_new) New_Context = nullptr;
    decltype(&EVP_MD_CTX_free) Free_Context = nullptr;
    decltype(&EVP_DigestInit_ex2) Init = nullptr;
    decltype(&EVP_DigestUpdate) Update = nullptr;
    decltype(&EVP_DigestFinal_ex) Final = nullptr;
    bool Loaded = false;
};

template <class Function> void Find(void *Library, const char *Name, Function &Into) {
    Into = reinterpret_cast<Function>(dlsym(Library, Name));
}

const Crypto &Libcrypto() {
    static const Crypto crypto = [] {
        Crypto found;
        // The same library that the headers are of, which stays loaded.
        const std::string name = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
        void *library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return found;
        }
        Find(library, "EVP_MD_fetch", found.Fetch);
        Find(library, "EVP_MD_free", found.Free);
        Find(library, "EVP_MD_CTX_new", found.New_Context);
        Find(library, "EVP_MD_CTX_free", found.Free_Context);
        Find(library, "EVP_DigestInit_ex2", found.Init);
        Find(library, "EVP_DigestUpdate", found.Update);
        Find(library, "EVP_DigestFinal_ex", found.Final);
        found.Loaded = found.Fetch != nullptr && found.Free != nullptr &&
                       found.New_Context != nullptr && found.Free_Context != nullptr &&
                       found.Init != nullptr && found.Update != nullptr && found.Final != nullptr;
        return found;
    }();
    return crypto;
}

struct Free_Method {
    void operator()(EVP_MD *Method) const { Libcrypto().Free(Method); }
};
struct Free_Context {
    void operator()(EVP_MD_CTX *Context) const { Libcrypto().Free_Context(Context); }
};

// Fetched once for the program: a fetch costs several times a short digest.
const EVP_MD *Sha256_Method() {
    static const std::unique_ptr<EVP_MD, Free_Method> method(
        Libcrypto().Loaded ? Libcrypto().Fetch(nullptr, "SHA256", nullptr) : nullptr);
    return method.get();
}

} // namespace

std::array<std::uint8_t, 32> Sha256(std::string_view Bytes) {
    const Crypto &crypto = Libcrypto();
    if (!crypto.Loaded) {
        throw std::runtime_error("libcrypto offers no SHA-256");
    }
    // One context a thread, started again for each digest: a search takes a
    // hundred thousand digests, and a new context costs half a digest more.
    thread_local const std::unique_ptr<EVP_MD_CTX, Free_Context> context(crypto.New_Context());
    std::array<std::uint8_t, 32> digest{};
    unsigned int size = 0;
    const EVP_MD *method = Sha256_Method();
    if (method == nullptr || context == nullptr ||
        crypto.Init(context.get(), method, nullptr) != 1 ||
        crypto.Update(context.get(), Bytes.data(), Bytes.size()) != 1 ||
        crypto.Final(context.get(), digest.data(), &size) != 1 || size != digest.size()) {
        throw std::runtime_error("libcrypto offers no SHA-256");
    }
    return digest;
}
