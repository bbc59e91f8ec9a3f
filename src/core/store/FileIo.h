#pragma once
// The store's two low-level file helpers: a descriptor closed with its owner, and a write of
// every byte (a short write or a signal does not cut it).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace FileIo {

// What tells one state of a file from another without reading it: a replace (new inode), an
// append (size) or a rewrite in place (change time).
struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t changedNs = 0;
    bool operator==(const Stamp&) const = default;
};
// None when the file does not exist or cannot be looked at.
std::optional<Stamp> StampOf(const std::string& path);

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so a failing close (delayed write error) is seen.
    int Close();

  private:
    int fd_;
};

// False on a write error (errno tells which).
bool WriteAll(int fd, std::string_view data);

}  // namespace FileIo
