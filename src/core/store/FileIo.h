#pragma once
// The store's two low-level file helpers: a descriptor closed with its owner, and a write of
// every byte (a short write or a signal does not cut it).
#include <string_view>

namespace FileIo {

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
