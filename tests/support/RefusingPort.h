#pragma once
// A loopback port that refuses every connection: bound but never listened on, and kept bound
// until the test program exits, so no test running in parallel can be handed the same port.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>

namespace TestSupport {

inline std::uint16_t RefusingPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        return 1;  // port 1 on loopback refuses as well
    }
    return ntohs(addr.sin_port);  // the descriptor stays open on purpose
}

}  // namespace TestSupport
