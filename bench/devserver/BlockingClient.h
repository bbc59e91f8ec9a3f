#pragma once
// A bench's socket client of the game server: one blocking TCP connection on loopback that
// sends frames and reads replies, with a receive time-out so a stalled server fails the run
// instead of hanging it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "devserver/Frame.h"

namespace DevserverBench {

class BlockingClient {
  public:
    BlockingClient(uint16_t port, int timeoutSeconds) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        timeval tv{timeoutSeconds, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        ok_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~BlockingClient() { ::close(fd_); }
    BlockingClient(const BlockingClient&) = delete;
    BlockingClient& operator=(const BlockingClient&) = delete;
    bool ok() const { return ok_; }
    int fd() const { return fd_; }
    void Send(uint32_t id, const google::protobuf::MessageLite& body) {
        const std::string frame = Devserver::EncodeFrame(id, &body, seq_++);
        ok_ = ok_ &&
              ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(frame.size());
    }
    // Until the next frame of this id (its message body into `body` when given); false on a
    // time-out, a closed connection or a frame that does not decode.
    bool WaitFor(uint32_t id, std::string* body = nullptr) {
        while (ok_) {
            for (size_t i = 0; i < pending_.size(); ++i) {
                if (pending_[i].msgId != id) continue;
                bool decoded = true;
                if (body) {
                    const auto m = Devserver::DecodeMessage(pending_[i].payload);
                    decoded = m.has_value();
                    if (m) *body = m->body;
                }
                pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return decoded;
            }
            pending_.clear();
            // One read takes whatever has arrived (a reply and the table's notices), every frame
            // of it parsed at once.
            const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
            if (n <= 0)
                ok_ = false;
            else
                reader_.Feed(buffer_.data(), static_cast<size_t>(n), pending_);
        }
        return false;
    }
    // Takes what has arrived without waiting and counts the frames of this id; false once the
    // connection has failed or closed.
    bool Receive(uint32_t id, int& count) {
        pending_.clear();
        const ssize_t n = ::recv(fd_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ok_;
        if (n <= 0) return ok_ = false;
        reader_.Feed(buffer_.data(), static_cast<size_t>(n), pending_);
        for (const auto& f : pending_)
            count += f.msgId == id ? 1 : 0;
        return ok_;
    }

  private:
    int fd_ = -1;
    bool ok_ = false;
    int32_t seq_ = 1;
    Devserver::FrameReader reader_;
    std::vector<Devserver::RawFrame> pending_;
    std::vector<char> buffer_ = std::vector<char>(65536);
};

}  // namespace DevserverBench
