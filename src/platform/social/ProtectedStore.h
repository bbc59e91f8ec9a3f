#pragma once
// The platform's protected storage: small secrets (the Facebook access token) kept as files
// readable by the owner only, in a folder of their own beside the plain local store, so that
// nothing that lists, logs or uploads the plain store ever sees them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Social {

class ProtectedStore {
  public:
    // The folder the secrets live in; created (owner-only) on first write.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // Writes the value under `key` (a plain name of letters, digits, '_' or '-'; others are
    // refused with false). The file is created with owner read/write only.
    static bool Save(std::string_view key, std::string_view value);
    static std::optional<std::string> Load(std::string_view key);
    static bool Remove(std::string_view key);
};

}  // namespace Social
