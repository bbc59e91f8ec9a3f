#pragma once
// TCP stream sockets with asynchronous completions on the one network worker thread.
//
// Every operation is handed to that thread, so the socket object is never used from two threads
// at once; completions run there too. Writes queue inside the socket and leave one after the
// other, whole and never interleaved, in the order in which they were started.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Net {

// A failed socket operation: a positive platform code and its text. Code 0 means success.
struct SocketError {
    int code = 0;
    std::string text;
    explicit operator bool() const { return code != 0; }
};

struct Endpoint {
    std::string address;  // numeric form
    std::uint16_t port = 0;
    bool v6 = false;
};

// Resolves `host` and gives the first address it returned, with `port`; blocks the caller.
std::optional<Endpoint> Resolve(const std::string& host, std::uint16_t port, SocketError& error);

// The same without blocking anyone: the lookup runs on the resolver's own thread, so a slow
// name server holds back no socket completion, and `done` runs on the network thread with the
// first address or the error.
using ResolveHandler = std::function<void(const SocketError&, const std::optional<Endpoint>&)>;
void AsyncResolve(const std::string& host, std::uint16_t port, ResolveHandler done);

class TcpSocket : public std::enable_shared_from_this<TcpSocket> {
  public:
    using ConnectHandler = std::function<void(const SocketError&)>;
    // n = 0 with no error: the peer closed the connection.
    using ReadHandler = std::function<void(const SocketError&, std::size_t n)>;
    using WriteHandler = std::function<void(const SocketError&)>;

    // A new stream socket of the endpoint's family, with TCP_NODELAY; none with `error` set.
    static std::shared_ptr<TcpSocket> Open(const Endpoint& family, SocketError& error);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    void AsyncConnect(const Endpoint& to, ConnectHandler done);
    // Reads at least one byte (or reports the close) into [data, data + size), which must stay
    // valid until `done` runs.
    void AsyncReadSome(std::uint8_t* data, std::size_t size, ReadHandler done);
    void AsyncWrite(std::vector<std::uint8_t> bytes, WriteHandler done);

    // Connected as of the last operation: set by a successful connect, cleared by a failure of
    // any operation, the peer's close and Close.
    bool IsConnected() const { return connected_.load(); }
    // Closes the socket; outstanding operations complete with an error. Twice does nothing.
    void Close();

  private:
    struct Impl;
    explicit TcpSocket(std::unique_ptr<Impl> impl);
    void StartNextWrite();

    std::unique_ptr<Impl> impl_;
    std::atomic<bool> connected_{false};
};

}  // namespace Platform::Net
