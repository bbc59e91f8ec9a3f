#pragma once
// The data agent's picture cache in the local store: pictures by key as PNG bytes (anything that
// is not a PNG is refused on the way in and on the way out), and the player's own avatar under
// "head", read from the store once and then kept.
#include <optional>
#include <string_view>

#include "core/util/Bytes.h"

class PictureCache {
  public:
    static constexpr const char* kHeadKey = "head";

    static bool IsPng(const Bytes& bytes);
    // False when `png` is no PNG or the store refuses it.
    static bool Put(std::string_view key, const Bytes& png);
    // None when missing or no PNG (logged).
    static std::optional<Bytes> Get(std::string_view key);

    // The player's avatar: the kept one, else the stored one.
    std::optional<Bytes> MyHead();
    void UpdateMyHead(const Bytes& png);

  private:
    std::optional<Bytes> head_;
};
