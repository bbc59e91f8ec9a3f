/*
 * Wraps an asio TCP socket so that other threads can start operations while connects, reads and
 * writes run on the network thread. Each Async method posts a lambda holding a shared pointer to
 * the TcpSocket, so the object lives until its handler has run. Once closed is set, new operations
 * end with operation_aborted without touching the socket. Writes go through a queue with one in
 * flight at a time, and each successful completion starts the next.
 */
#include "platform/net/TcpSocket.h"

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <deque>

#include "platform/net/NetworkThread.h"

namespace Platform::Net {
namespace {

SocketError ToError(const asio::error_code& ec) {
    if (!ec) return {};
    // Codes of other categories could be 0 or negative; the transport promises positive codes.
    return {ec.value() > 0 ? ec.value() : 1, ec.message()};
}

asio::ip::tcp::endpoint ToAsio(const Endpoint& e, asio::error_code& ec) {
    return {asio::ip::make_address(e.address, ec), e.port};
}

}  // namespace

struct TcpSocket::Impl {
    explicit Impl(asio::io_context& io) : socket(io) {}
    asio::ip::tcp::socket socket;
    // Touched on the network thread only.
    struct PendingWrite {
        std::vector<std::uint8_t> bytes;
        WriteHandler done;
    };
    // The front entry is the write in flight; it stays here until its completion, as asio reads
    // directly from its bytes. Appending to a deque leaves references to existing elements valid.
    std::deque<PendingWrite> writes;
    bool closed = false;
};

namespace {

std::optional<Endpoint> FirstOf(const asio::error_code& ec,
                                const asio::ip::tcp::resolver::results_type& results, std::uint16_t port,
                                SocketError& error) {
    if (ec || results.empty()) {
        // A lookup can succeed with no addresses; that case gets an error of its own so that an
        // empty result never comes with code 0.
        error = ec ? ToError(ec) : SocketError{asio::error::host_not_found, "host not found"};
        return std::nullopt;
    }
    const auto ep = results.begin()->endpoint();
    return Endpoint{ep.address().to_string(), port, ep.address().is_v6()};
}

}  // namespace

std::optional<Endpoint> Resolve(const std::string& host, std::uint16_t port, SocketError& error) {
    asio::error_code ec;
    asio::ip::tcp::resolver resolver(NetworkContext());
    const auto results = resolver.resolve(host, std::to_string(port), ec);
    return FirstOf(ec, results, port, error);
}

void AsyncResolve(const std::string& host, std::uint16_t port, ResolveHandler done) {
    asio::post(NetworkContext(), [host, port, done = std::move(done)]() mutable {
        // Kept alive by its own completion.
        auto resolver = std::make_shared<asio::ip::tcp::resolver>(NetworkContext());
        resolver->async_resolve(
            host, std::to_string(port),
            [resolver, port, done = std::move(done)](const asio::error_code& ec,
                                                     const asio::ip::tcp::resolver::results_type& results) {
                SocketError error;
                const auto endpoint = FirstOf(ec, results, port, error);
                done(error, endpoint);
            });
    });
}

std::shared_ptr<TcpSocket> TcpSocket::Open(const Endpoint& family, SocketError& error) {
    auto impl = std::make_unique<Impl>(NetworkContext());
    asio::error_code ec;
    impl->socket.open(family.v6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), ec);
    // The option needs an open socket, hence the order; a failure of either step drops impl and
    // with it the socket.
    if (!ec) impl->socket.set_option(asio::ip::tcp::no_delay(true), ec);
    if (ec) {
        error = ToError(ec);
        return nullptr;
    }
    // make_shared cannot reach the private constructor. Shared ownership is required because the
    // operations call shared_from_this().
    return std::shared_ptr<TcpSocket>(new TcpSocket(std::move(impl)));
}

TcpSocket::TcpSocket(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Pending operations hold a reference, so none is outstanding here, and the socket can be closed
// directly on the releasing thread.
TcpSocket::~TcpSocket() {
    asio::error_code ignored;
    impl_->socket.close(ignored);
}

void TcpSocket::AsyncConnect(const Endpoint& to, ConnectHandler done) {
    asio::post(NetworkContext(), [self = shared_from_this(), to, done = std::move(done)]() mutable {
        asio::error_code ec;
        const auto target = ToAsio(to, ec);
        if (ec || self->impl_->closed) {
            done(ec ? ToError(ec) : ToError(asio::error::operation_aborted));
            return;
        }
        self->impl_->socket.async_connect(target, [self, done = std::move(done)](const asio::error_code& e) {
            // Close may have run after the connect finished but before this handler, so closed is
            // checked again.
            self->connected_ = !e && !self->impl_->closed;
            done(ToError(e));
        });
    });
}

void TcpSocket::AsyncReadSome(std::uint8_t* data, std::size_t size, ReadHandler done) {
    asio::post(NetworkContext(), [self = shared_from_this(), data, size, done = std::move(done)]() mutable {
        if (self->impl_->closed) {
            done(ToError(asio::error::operation_aborted), 0);
            return;
        }
        self->impl_->socket.async_read_some(
            asio::buffer(data, size),
            [self, done = std::move(done)](const asio::error_code& e, std::size_t n) {
                // asio reports the peer's close as an error; it is turned into the 0-byte success
                // that ReadHandler defines.
                if (e == asio::error::eof) {
                    self->connected_ = false;
                    done({}, 0);
                    return;
                }
                if (e) self->connected_ = false;
                done(ToError(e), n);
            });
    });
}

void TcpSocket::AsyncWrite(std::vector<std::uint8_t> bytes, WriteHandler done) {
    asio::post(NetworkContext(),
               [self = shared_from_this(), bytes = std::move(bytes), done = std::move(done)]() mutable {
                   if (self->impl_->closed) {
                       done(ToError(asio::error::operation_aborted));
                       return;
                   }
                   self->impl_->writes.push_back({std::move(bytes), std::move(done)});
                   // Size 1 means nothing was in flight. With A, B and C posted together, A starts
                   // here and the completions start B and then C.
                   if (self->impl_->writes.size() == 1) self->StartNextWrite();
               });
}

void TcpSocket::StartNextWrite() {
    auto& front = impl_->writes.front();
    asio::async_write(impl_->socket, asio::buffer(front.bytes),
                      [self = shared_from_this()](const asio::error_code& e, std::size_t) {
                          auto& writes = self->impl_->writes;
                          if (e) self->connected_ = false;
                          // The handler is moved out before pop_front destroys the entry that
                          // holds it.
                          auto done = std::move(writes.front().done);
                          writes.pop_front();
                          if (e) {
                              // The stream is broken: nothing behind this frame can leave either.
                              auto rest = std::move(writes);
                              // A moved-from deque has no specified content; clear() makes it
                              // surely empty, so the next AsyncWrite sees size 1 and starts again.
                              writes.clear();
                              done(ToError(e));
                              for (auto& w : rest)
                                  w.done(ToError(e));
                              return;
                          }
                          // A handler that calls AsyncWrite only posts, so it cannot change the
                          // queue between this call and the check below.
                          done({});
                          if (!writes.empty()) self->StartNextWrite();
                      });
}

// The flag falls at once on the calling thread, while the closing itself waits its turn behind
// work already posted.
void TcpSocket::Close() {
    connected_ = false;
    asio::post(NetworkContext(), [self = shared_from_this()] {
        if (self->impl_->closed) return;
        self->impl_->closed = true;
        asio::error_code ignored;
        self->impl_->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        self->impl_->socket.close(ignored);
    });
}

}  // namespace Platform::Net
