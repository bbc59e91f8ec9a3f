#pragma once
// Ed25519 signatures through OpenSSL EVP, for the receipts of the local app store: the store signs
// with its private key, the game server checks with the public key alone. Keys are PEM files made
// on first use; none is built in.
#include <optional>
#include <string>
#include <string_view>

namespace Crypto {

// Makes a key pair (private key file readable by its owner only) unless the private key file is
// there already; the public key file is (re)written from it. False when either cannot be written.
bool EnsureSigningKeys(const std::string& privatePemPath, const std::string& publicPemPath);
// The Base64 signature of `data`, or none when the key cannot be read.
std::optional<std::string> SignWithKeyFile(const std::string& privatePemPath, std::string_view data);

// A public key read once and kept for checks.
class SignatureChecker {
  public:
    // None when the file holds no Ed25519 public key.
    static std::optional<SignatureChecker> FromPemFile(const std::string& publicPemPath);
    static std::optional<SignatureChecker> FromPem(std::string_view pem);
    bool Verify(std::string_view data, std::string_view signatureBase64) const;
    const std::string& pem() const { return pem_; }

  private:
    std::string pem_;
};

}  // namespace Crypto
