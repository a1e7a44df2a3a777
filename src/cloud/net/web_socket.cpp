/*
 * Speaks WebSocket through Beast over a ByteStream, as client when the options hold a URL and as
 * server otherwise. Start opens the stream and upgrades it, Announce tells the listener, and from
 * then on messages go both ways. A read is made only when asked for, while writes queue up and run
 * one after another. The handlers of the socket's operations pass through Then, which keeps the
 * socket alive and sends an error to Fail; that closes the socket and tells the listener once.
 * OnBuffered reports how many bytes wait on either side.
 */
#include "cloud/net/web_socket.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "base/strings.h"
#include "cloud/net/byte_stream.h"

namespace yumblet::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using boost::system::error_code;

constexpr std::chrono::seconds kHandshakeLimit(10);
constexpr size_t kMaxHandshakeBytes = 16 << 10;
// A message is read in pieces, so that memory is spent on what has come and not on what a header promises.
constexpr size_t kPieceBytes = 32 << 10;
constexpr size_t kKeptBufferBytes = 4 << 10;

// A ByteStream in the shape that Beast wants. Plain and TLS streams being one type here halves the time to compile.
class Layer {
 public:
  using executor_type = asio::io_context::executor_type;

  Layer(executor_type executor, std::shared_ptr<ByteStream> stream)
      : executor_(std::move(executor)), stream_(std::move(stream)) {}

  executor_type get_executor() const { return executor_; }
  ByteStream& Stream() const { return *stream_; }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    const asio::mutable_buffer first = beast::buffers_front(buffers);
    stream_->ReadSome({static_cast<char*>(first.data()), first.size()}, Copyable(std::forward<Handler>(handler)));
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    std::vector<std::string_view> pieces;
    for (const asio::const_buffer piece : beast::buffers_range_ref(buffers)) {
      pieces.emplace_back(static_cast<const char*>(piece.data()), piece.size());
    }
    stream_->WriteSome(pieces, Copyable(std::forward<Handler>(handler)));
  }

  friend void beast_close_socket(Layer& layer) { layer.stream_->Close(); }

  // Beast calls this to end the connection. The handler is posted, because it must not run before
  // this function has returned.
  template <class Handler>
  friend void async_teardown(beast::role_type, Layer& layer, Handler&& handler) {
    layer.stream_->Close();
    asio::post(layer.executor_, beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
  }

 private:
  // std::function takes only what can be copied, and Beast's handlers can only be moved. So a
  // shared pointer holds the handler.
  template <class Handler>
  static ByteStream::Done Copyable(Handler handler) {
    return [kept = std::make_shared<Handler>(std::move(handler))](error_code error, size_t bytes) {
      (*kept)(error, bytes);
    };
  }

  executor_type executor_;
  std::shared_ptr<ByteStream> stream_;
};

using Upgrade = beast::http::request<beast::http::empty_body>;

// Each proxy adds its client at the end. All before that is the client's own claim.
std::string ForwardedFor(const Upgrade& upgrade) {
  std::string last;
  for (const auto& field : upgrade) {
    // A repeated header overrides the one before, and of its list the last entry counts: "a, b"
    // gives "b".
    if (beast::iequals(field.name_string(), "X-Forwarded-For")) last = field.value();
  }
  return std::string(Trim(Split(last, ',').back()));
}

class BeastSocket final : public WebSocket, public std::enable_shared_from_this<BeastSocket> {
 public:
  // The timer spans connecting, TLS and upgrade together, while Beast's own limits see only the
  // WebSocket part. Its shared_from_this keeps the socket alive while OnClosed runs, as the
  // listener may let go of it there.
  BeastSocket(EventLoop& loop, std::shared_ptr<ByteStream> stream, SocketOptions options,
              std::weak_ptr<SocketListener> listener)
      : socket_(loop.Context().get_executor(), std::move(stream)),
        url_(std::move(options.url)),
        listener_(std::move(listener)),
        handshakeTimer_(loop.After(kHandshakeLimit, [this] { shared_from_this()->Fail(beast::error::timeout); })) {
    socket_.read_message_max(options.maxMessageBytes);
    socket_.set_option(beast::websocket::stream_base::timeout{kHandshakeLimit, options.silenceLimit, true});
  }

  void Start() {
    socket_.next_layer().Stream().Open(Then([this](size_t) { url_ ? AskForUpgrade() : AwaitUpgrade(); }));
  }

  // One call brings one message: TakePiece reads on until it is complete, and then nothing is read
  // until the listener's side calls again. That holds back a peer that sends too fast.
  void Read() override {
    if (!isClosed_) socket_.async_read_some(incoming_, kPieceBytes, Then([this](size_t) { TakePiece(); }));
  }

  using WebSocket::Send;
  void Send(Pieces message) override {
    if (isClosed_) return;
    outgoingBytes_ += SizeOf(message);
    outgoing_.push_back(std::move(message));
    // With just this message in the queue no write is under way. With more, the running write goes
    // on to the next when it ends.
    if (outgoing_.size() == 1) WriteNext();
    ReportBuffers();
  }

  void Close() override {
    // Set first, so that handlers of the operations cut off below do nothing. With the listener
    // gone too, an owner who closes the socket hears no OnClosed.
    isClosed_ = true;
    listener_.reset();
    handshakeTimer_.End();
    socket_.next_layer().Stream().Close();
  }

 private:
  // The handler of every operation: it keeps the socket alive, and goes on only if all is well.
  struct Continuation {
    void operator()(error_code error, size_t bytes = 0) const {
      if (!socket->isClosed_) error ? socket->Fail(error) : next(bytes);
    }

    std::shared_ptr<BeastSocket> socket;
    std::function<void(size_t)> next;
  };

  Continuation Then(std::function<void(size_t)> next) { return {shared_from_this(), std::move(next)}; }

  void Fail(error_code error) {
    // Taken before Close, which lets go of the listener. As the socket is closed by the time of
    // OnClosed, a Read or Send from there does nothing.
    const auto listener = listener_.lock();
    Close();
    if (listener) listener->OnClosed(error.message());
  }

  void AskForUpgrade() {
    socket_.async_handshake(url_->Authority(), url_->target, Then([this](size_t) { Announce(""); }));
  }

  void AwaitUpgrade() {
    // The request is read here and not by Beast's accept, because its headers are needed. The
    // handler owns request and buffer, which must outlive the read, and an upgrade larger than the
    // buffer fails.
    const auto upgrade = std::make_shared<Upgrade>();
    const auto buffer = std::make_shared<beast::flat_buffer>(kMaxHandshakeBytes);
    beast::http::async_read(socket_.next_layer(), *buffer, *upgrade, Then([this, upgrade, buffer](size_t) {
                              socket_.async_accept(*upgrade,
                                                   Then([this, upgrade](size_t) { Announce(ForwardedFor(*upgrade)); }));
                            }));
  }

  void Announce(const std::string& forwardedFor) {
    handshakeTimer_.End();
    if (const auto listener = listener_.lock()) listener->OnOpen(forwardedFor);
  }

  void TakePiece() {
    if (!socket_.is_message_done()) {
      ReportBuffers();
      return Read();
    }
    // Copied and cleared before the listener is told, since OnMessage may call Read, which fills
    // the buffer again.
    const std::string message(static_cast<const char*>(incoming_.data().data()), incoming_.size());
    incoming_.clear();
    if (incoming_.capacity() > kKeptBufferBytes) incoming_.shrink_to_fit();
    if (const auto listener = listener_.lock()) listener->OnMessage(message);
    ReportBuffers();
  }

  static size_t SizeOf(const Pieces& message) {
    size_t size = 0;
    for (const auto& piece : message) size += piece->size();
    return size;
  }

  void WriteNext() {
    // The message stays at the front until it is written, because these buffers point into its
    // pieces.
    std::vector<asio::const_buffer> buffers;
    for (const auto& piece : outgoing_.front()) buffers.push_back(asio::buffer(*piece));
    socket_.async_write(buffers, Then([this](size_t) {
                          outgoingBytes_ -= SizeOf(outgoing_.front());
                          outgoing_.pop_front();
                          if (!outgoing_.empty()) WriteNext();
                          ReportBuffers();
                        }));
  }

  void ReportBuffers() {
    if (const auto listener = listener_.lock()) listener->OnBuffered(incoming_.size(), outgoingBytes_);
  }

  // Without compression, which a small message could turn into a large one.
  beast::websocket::stream<Layer, false> socket_;
  const std::optional<Url> url_;
  std::weak_ptr<SocketListener> listener_;
  Subscription handshakeTimer_;
  beast::flat_buffer incoming_;
  std::deque<Pieces> outgoing_;
  size_t outgoingBytes_ = 0;
  bool isClosed_ = false;
};

}  // namespace

std::shared_ptr<WebSocket> WebSocket::Open(EventLoop& loop, std::shared_ptr<ByteStream> stream, SocketOptions options,
                                           std::weak_ptr<SocketListener> listener) {
  const auto socket = std::make_shared<BeastSocket>(loop, std::move(stream), std::move(options), std::move(listener));
  socket->Start();
  return socket;
}

}  // namespace yumblet::cloud
