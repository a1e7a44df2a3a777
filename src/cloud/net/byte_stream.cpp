/*
 * Carries bytes over Boost.Asio's TCP sockets, with OpenSSL on top where a certificate or a secure
 * URL calls for it. Both directions share one stream class: the dialling one adds name resolution
 * and connecting, then joins the accepted one in Greet, which makes the handshake or, without TLS,
 * reports success. The acceptor runs a chain of accepts, one at a time, and hands over a
 * connection before its handshake, so the receiver must call Open first. The code takes no locks
 * and relies on running on the event loop's thread.
 */
#include "cloud/net/byte_stream.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <optional>

namespace yumblet::cloud {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using asio::ip::tcp;
using boost::system::error_code;

constexpr char kForwardSecretTls12Suites[] = "ECDHE+AESGCM:ECDHE+CHACHA20";

// After a failure, such as having no descriptor left.
constexpr std::chrono::milliseconds kAcceptPause(100);

ssl::context NewTlsContext(ssl::context::method method) {
  ssl::context context(method);
  context.set_options(ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
  return context;
}

class TcpStream : public ByteStream, public std::enable_shared_from_this<TcpStream> {
 public:
  explicit TcpStream(tcp::socket socket) : socket_(std::move(socket)) {}

  // Must come before Open, since a filled tls_ is what sends handshake, reads and writes through
  // TLS. OpenSSL's connection keeps its own hold on the context, so a caller's local one may go.
  SSL* UseTls(ssl::context& context) { return tls_.emplace(socket_, context).native_handle(); }

  void Open(Opened opened) override { Greet(ssl::stream_base::server, std::move(opened)); }

  void ReadSome(std::span<char> into, Done done) override {
    const asio::mutable_buffer buffer(into.data(), into.size());
    tls_ ? tls_->async_read_some(buffer, Keeping(done)) : socket_.async_read_some(buffer, Keeping(done));
  }

  void WriteSome(const std::vector<std::string_view>& pieces, Done done) override {
    std::vector<asio::const_buffer> buffers;
    buffers.reserve(pieces.size());
    // Only pointers are gathered here: the caller's bytes must stay in place until done is called.
    for (const std::string_view piece : pieces) buffers.emplace_back(piece.data(), piece.size());
    tls_ ? tls_->async_write_some(buffers, Keeping(done)) : socket_.async_write_some(buffers, Keeping(done));
  }

  void Close() override {
    error_code ignored;
    socket_.close(ignored);
  }

 protected:
  template <class... Results>
  std::function<void(Results...)> Keeping(std::function<void(Results...)>& done) {
    // Moves the callback out of the caller's variable and ties it to a shared pointer, so the
    // stream lives at least until the answer.
    return [self = shared_from_this(), done = std::move(done)](Results... results) { done(results...); };
  }

  void Greet(ssl::stream_base::handshake_type role, Opened opened) {
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    if (tls_) return tls_->async_handshake(role, Keeping(opened));
    // Posted and not called directly, so that the answer comes after Open has returned, as it does
    // with TLS.
    asio::post(socket_.get_executor(), std::bind_front(Keeping(opened), error_code()));
  }

  tcp::socket socket_;

 private:
  std::optional<ssl::stream<tcp::socket&>> tls_;
};

class DialledStream final : public TcpStream {
 public:
  DialledStream(asio::io_context& context, Url url, const std::filesystem::path& trusted)
      : TcpStream(tcp::socket(context)), resolver_(context), url_(std::move(url)) {
    if (url_.isSecure) DemandCertificate(trusted);
  }

  void Open(Opened opened) override {
    resolver_.async_resolve(url_.host, std::to_string(url_.port), {},
                            [this, opened = Keeping(opened)](error_code error, const auto& endpoints) {
                              // Closing the socket does not stop the resolver, and connecting
                              // would open the socket anew. So a close during the lookup is
                              // remembered and turned into an error here.
                              if (isClosed_) error = asio::error::operation_aborted;
                              error ? opened(error) : Connect(endpoints, opened);
                            });
  }

  void Close() override {
    isClosed_ = true;
    TcpStream::Close();
  }

 private:
  void DemandCertificate(const std::filesystem::path& trusted) {
    ssl::context context = NewTlsContext(ssl::context::tls_client);
    // With nothing to trust, the handshake fails and says so.
    error_code ignored;
    trusted.empty() ? context.set_default_verify_paths(ignored) : context.load_verify_file(trusted, ignored);
    context.set_verify_mode(ssl::verify_peer);
    // The trusted certificates and the verify mode have to be set by now, because the connection
    // takes over the mode as it is made.
    SSL* const tls = UseTls(context);
    const char* const host = url_.host.c_str();
    // An IP address has to be matched against the addresses in the certificate, a name against its
    // host names. Only a name is also sent in the handshake, where the server may need it to pick
    // a certificate.
    const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host) == 1;
    if (!isAddress && (SSL_set1_host(tls, host) != 1 || SSL_set_tlsext_host_name(tls, host) != 1)) {
      throw std::runtime_error("TLS does not take the cloud's host name");
    }
  }

  void Connect(const tcp::resolver::results_type& endpoints, const Opened& opened) {
    asio::async_connect(socket_, endpoints, [this, opened](error_code error, const tcp::endpoint&) {
      error ? opened(error) : Greet(ssl::stream_base::client, opened);
    });
  }

  tcp::resolver resolver_;
  const Url url_;
  bool isClosed_ = false;
};

class TcpAcceptor final : public Acceptor, public std::enable_shared_from_this<TcpAcceptor> {
 public:
  TcpAcceptor(EventLoop& loop, const ListenOptions& options, Accepted accepted)
      : loop_(loop), acceptor_(loop.Context()), accepted_(std::move(accepted)) {
    if (!options.certificate.empty()) LoadCertificate(options);
    try {
      acceptor_ = tcp::acceptor(loop.Context(), {asio::ip::make_address(options.address), options.port});
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error(
          fmt::format("Cannot listen on {}, port {}: {}", options.address, options.port, error.code().message()));
    }
  }

  uint16_t Port() const override { return acceptor_.local_endpoint().port(); }

  void Close() override {
    // Without this, an accept put off by an error would still start on the closed acceptor.
    pause_.End();
    acceptor_.close();
  }

  void AcceptNext() {
    acceptor_.async_accept(remote_, [this, self = shared_from_this()](error_code error, tcp::socket socket) {
      // Close ends the waiting accept with an error too. Returning here lets the chain end instead
      // of pausing and trying again.
      if (!acceptor_.is_open()) return;
      if (error) return void(pause_ = loop_.After(kAcceptPause, [this] { AcceptNext(); }));
      // HandOver reads remote_, which the next accept fills again, so the order of these two
      // counts.
      Guarded([&] { HandOver(std::move(socket)); });
      AcceptNext();
    });
  }

 private:
  void LoadCertificate(const ListenOptions& options) {
    tls_ = NewTlsContext(ssl::context::tls_server);
    // TLS 1.2 offers only suites with forward secrecy, so that a key stolen later cannot open what was recorded
    // earlier. TLS 1.3 has nothing else.
    if (SSL_CTX_set_cipher_list(tls_->native_handle(), kForwardSecretTls12Suites) != 1) {
      throw std::runtime_error("OpenSSL knows none of the suites with forward secrecy");
    }
    error_code error;
    tls_->use_certificate_chain_file(options.certificate, error);
    if (!error) tls_->use_private_key_file(options.key, ssl::context::pem, error);
    if (!error && SSL_CTX_check_private_key(tls_->native_handle()) == 1) return;
    throw std::runtime_error(fmt::format("{} and {} are not a readable certificate and its key",
                                         options.certificate.string(), options.key.string()));
  }

  void HandOver(tcp::socket socket) {
    const auto stream = std::make_shared<TcpStream>(std::move(socket));
    if (tls_) stream->UseTls(*tls_);
    accepted_(stream, remote_.address().to_string());
  }

  EventLoop& loop_;
  tcp::acceptor acceptor_;
  const Accepted accepted_;
  std::optional<ssl::context> tls_;
  tcp::endpoint remote_;
  Subscription pause_;
};

}  // namespace

std::shared_ptr<ByteStream> Dial(EventLoop& loop, const Url& url, const std::filesystem::path& trusted) {
  return std::make_shared<DialledStream>(loop.Context(), url, trusted);
}

std::shared_ptr<Acceptor> Acceptor::Listen(EventLoop& loop, const ListenOptions& options, Accepted accepted) {
  // The first accept needs shared_from_this, which does not work inside the constructor.
  const auto acceptor = std::make_shared<TcpAcceptor>(loop, options, std::move(accepted));
  acceptor->AcceptNext();
  return acceptor;
}

}  // namespace yumblet::cloud
