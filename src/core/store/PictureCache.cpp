/*
 * Checks the PNG signature on both sides of the local store: Put writes nothing that fails it, and
 * Get treats a stored entry that fails it as absent. The avatar calls run through the same Get and
 * Put, with a copy in memory in front.
 */
#include "core/store/PictureCache.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/store/LocalStorageHelper.h"
#include "platform/engine/Log.h"

namespace {
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
}  // namespace

bool PictureCache::IsPng(const Bytes& bytes) {
    // The size is tested first, so the comparison cannot read past a short buffer; the eight
    // signature bytes alone are refused too.
    return bytes.size() > sizeof(kPngSignature) &&
           std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}

bool PictureCache::Put(std::string_view key, const Bytes& png) {
    if (!IsPng(png)) return false;
    return LocalStorageHelper::UpdateCache(key, png);
}

std::optional<Bytes> PictureCache::Get(std::string_view key) {
    auto bytes = LocalStorageHelper::GetCache(key);
    if (!bytes) return std::nullopt;
    if (!IsPng(*bytes)) {
        Engine::Log::Warning("load texture from cache failed " + std::string(key));
        return std::nullopt;
    }
    return bytes;
}

std::optional<Bytes> PictureCache::MyHead() {
    // A miss is not kept: while head_ is empty, each call asks the store again.
    if (!head_) head_ = Get(kHeadKey);
    return head_;
}

void PictureCache::UpdateMyHead(const Bytes& png) {
    head_ = png;
    Put(kHeadKey, png);
}
