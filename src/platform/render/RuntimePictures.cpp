/*
 * Takes PNG bytes at run time, keeps them as a file and registers that file as a picture.
 * AddRuntimePicture has PngSize check the header first, then makes sure the folder exists, writes
 * the file if it is new and registers last, so a rejected or unwritten picture leaves the registry
 * untouched. Only the header is read here; the pixels are not decoded.
 */
#include "platform/render/RuntimePictures.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "platform/engine/Log.h"

namespace Render {
namespace {

namespace fs = std::filesystem;

// The folder of this process's pictures, removed at exit.
class Folder {
  public:
    Folder() : path_(fs::temp_directory_path() / ("marzelle-pictures-" + std::to_string(::getpid()))) {}
    ~Folder() {
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    // The cast matters where char is signed: a byte of 0x80 would widen with its upper bits set
    // and spoil the value. Bytes 00 00 01 02 give 258.
    for (std::size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return v;
}

// Width and height from the PNG's header chunk; false when the bytes are no PNG.
bool PngSize(std::string_view png, int& width, int& height) {
    constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach to the end of the height: signature 0-7, chunk length 8-11, type 12-15, width
    // 16-19, height 20-23.
    if (png.size() < 24 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR") return false;
    const std::uint32_t w = BigEndian(png, 16), h = BigEndian(png, 20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool AddRuntimePicture(PictureRegistry& registry, const std::string& name, std::string_view png) {
    int width = 0, height = 0;
    if (name.empty() || !PngSize(png, width, height)) {
        Engine::Log::Warning("picture '" + name + "' is no PNG; not registered");
        return false;
    }
    // Built at the first valid picture, so a run without one has no folder to remove.
    static const Folder folder;
    std::error_code error;
    fs::create_directories(folder.path(), error);
    // Named by the contents: a changed picture is a new file, never a stale cached texture.
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string_view>{}(png));
    const fs::path file = folder.path() / (std::string(hash) + ".png");
    if (!fs::exists(file, error)) {
        std::ofstream out(file, std::ios::binary);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!out) {
            Engine::Log::Warning("picture '" + name + "' could not be kept");
            return false;
        }
    }
    Picture picture;
    picture.name = name;
    picture.width = width;
    picture.height = height;
    picture.atlas = file.string();
    picture.region = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    registry.Add(std::move(picture));
    return true;
}

}  // namespace Render
