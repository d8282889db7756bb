#include "vcl/Digest.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace {

struct Free_Method {
    void operator()(EVP_MD *Method) const { EVP_MD_free(Method); }
};
struct Free_Context {
    void operator()(EVP_MD_CTX *Context) const { EVP_MD_CTX_free(Context); }
};

// Fetched once for the program: a fetch costs several times a short digest.
const EVP_MD *Sha256_Method() {
    static const std::unique_ptr<EVP_MD, Free_Method> method(
        EVP_MD_fetch(nullptr, "SHA256", nullptr));
    return method.get();
}

} // namespace

std::array<std::uint8_t, 32> Sha256(std::string_view Bytes) {
    // One context a thread, started again for each digest: a search takes a
    // hundred thousand digests, and a new context costs half a digest more.
    thread_local const std::unique_ptr<EVP_MD_CTX, Free_Context> context(EVP_MD_CTX_new());
    std::array<std::uint8_t, 32> digest{};
    unsigned int size = 0;
    const EVP_MD *method = Sha256_Method();
    if (method == nullptr || context == nullptr ||
        EVP_DigestInit_ex2(context.get(), method, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), Bytes.data(), Bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &size) != 1 || size != digest.size()) {
        throw std::runtime_error("libcrypto offers no SHA-256");
    }
    return digest;
}
