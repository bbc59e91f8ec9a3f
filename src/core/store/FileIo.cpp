#include "core/store/FileIo.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace FileIo {

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

int Descriptor::Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace FileIo
