#include "platform/crypto/Signature.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/crypto/Base64.h"

namespace Crypto {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct GenFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Key ReadPrivate(const std::string& path) {
    const auto pem = ReadFile(path);
    if (!pem) return nullptr;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())));
    if (!bio) return nullptr;
    Key key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

Key ReadPublic(std::string_view pem) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    Key key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
    return key;
}

std::optional<std::string> PublicPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) return std::nullopt;
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

std::optional<std::string> PrivatePem(EVP_PKEY* key) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return std::nullopt;
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

// Written beside and renamed, so a reader never sees half a key; `ownerOnly` for the private key.
bool WriteFile(const std::string& path, const std::string& text, bool ownerOnly) {
    std::error_code ec;
    const std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        if (ownerOnly) ::chmod(temp.c_str(), S_IRUSR | S_IWUSR);
        out << text;
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temp, target, ec);
    return !ec;
}

}  // namespace

bool EnsureSigningKeys(const std::string& privatePemPath, const std::string& publicPemPath) {
    Key key = ReadPrivate(privatePemPath);
    if (!key) {
        std::unique_ptr<EVP_PKEY_CTX, GenFree> gen(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
        EVP_PKEY* made = nullptr;
        if (!gen || EVP_PKEY_keygen_init(gen.get()) != 1 || EVP_PKEY_keygen(gen.get(), &made) != 1)
            return false;
        key.reset(made);
        const auto pem = PrivatePem(key.get());
        if (!pem || !WriteFile(privatePemPath, *pem, true)) return false;
    }
    const auto pub = PublicPem(key.get());
    return pub && WriteFile(publicPemPath, *pub, false);
}

std::optional<std::string> SignWithKeyFile(const std::string& privatePemPath, std::string_view data) {
    const Key key = ReadPrivate(privatePemPath);
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return std::nullopt;
    unsigned char sig[64];
    size_t size = sizeof sig;
    if (EVP_DigestSign(ctx.get(), sig, &size, reinterpret_cast<const unsigned char*>(data.data()),
                       data.size()) != 1)
        return std::nullopt;
    return Base64Encode(sig, size);
}

std::optional<SignatureChecker> SignatureChecker::FromPemFile(const std::string& publicPemPath) {
    const auto pem = ReadFile(publicPemPath);
    if (!pem) return std::nullopt;
    return FromPem(*pem);
}

std::optional<SignatureChecker> SignatureChecker::FromPem(std::string_view pem) {
    if (!ReadPublic(pem)) return std::nullopt;
    SignatureChecker checker;
    checker.pem_ = std::string(pem);
    return checker;
}

bool SignatureChecker::Verify(std::string_view data, std::string_view signatureBase64) const {
    const auto sig = Base64Decode(signatureBase64);
    if (!sig || sig->size() != 64) return false;
    // A key per check: EVP objects are not shared between the server's worker threads.
    const Key key = ReadPublic(pem_);
    std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return EVP_DigestVerify(ctx.get(), sig->data(), sig->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

}  // namespace Crypto
