/*
 * Runs WebSocket connections on one shared socket thread and reports to their owners on the main
 * thread. The client object only posts calls to its session, which looks up the host, connects,
 * adds TLS for wss, upgrades, and then reads and writes until one side closes or something fails.
 * Each step is started by the completion of the one before, and these pending completions keep the
 * session alive, while the client holds just a weak pointer. The client's listener and closing
 * flag are touched on the main thread alone.
 */
#include "platform/net/websocket_client.h"

#include <deque>
#include <future>
#include <optional>
#include <thread>

// One thread runs every handler, and the thread sanitizer cannot follow fences.
#define BOOST_ASIO_DISABLE_FENCED_BLOCK
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/base/core/main_thread.h"
#include "platform/base/core/run_local.h"
#include "platform/base/core/threads.h"
#include "platform/base/diagnostics/log_sink.h"
#include "platform/base/text/text.h"
#include "platform/net/trust.h"
#include "platform/net/url.h"

namespace Platform {
namespace {

namespace Asio = boost::asio;
namespace Beast = boost::beast;
namespace Ws = Beast::websocket;
using Tcp = Asio::ip::tcp;
using ErrorCode = boost::system::error_code;

// The look-up's thread has no way to wake the session, so the session asks for the result at this
// interval.
constexpr std::chrono::milliseconds kLookUpPoll(5);

std::chrono::steady_clock::duration Seconds(double count) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(count));
}

class SocketThread {
public:
    ~SocketThread() {
        // The work guard keeps run() from returning by itself, so a join without this stop would
        // wait forever.
        m_Context.stop();
        m_Thread.join();
    }

    Asio::io_context& context() { return m_Context; }

private:
    void Run() {
        while (!m_Context.stopped()) Guarded([this] { m_Context.run(); });
    }

    Asio::io_context m_Context{1};
    Asio::executor_work_guard<Asio::io_context::executor_type> m_KeepRunning{m_Context.get_executor()};
    // Declared last, because the new thread uses the context at once.
    std::thread m_Thread = StartThread<std::thread>(&SocketThread::Run, this);
};

/// A look-up cannot be interrupted. It runs on a thread that shares nothing, so that quitting need not wait for it.
std::future<Tcp::resolver::results_type> LookUp(const std::string& host, const std::string& port) {
    // The task copies both texts, as the caller may be gone before it ends. An exception from the
    // look-up is stored and comes out of the future's get().
    std::packaged_task task([host, port] {
        Asio::io_context context;
        return Tcp::resolver(context).resolve(host, port);
    });
    auto endpoints = task.get_future();
    StartThread<std::thread>(std::move(task)).detach();
    return endpoints;
}

/// A TCP stream, with TLS over it or without, in the form that Beast asks of a stream.
class Transport {
public:
    using executor_type = Tcp::socket::executor_type;

    explicit Transport(Asio::io_context& context) : m_Socket(context) {}

    /// The handshake will fail unless the server has a trusted certificate for `host`.
    void UseTls(const std::string& host, const std::filesystem::path& caFile) {
        Asio::ssl::context settings(Asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(settings.native_handle(), TLS1_2_VERSION);
        // Either call throws if it fails, which Open reports as a failed connection.
        caFile.empty() ? settings.set_default_verify_paths() : settings.load_verify_file(caFile);
        settings.set_verify_mode(Asio::ssl::verify_peer);
        // The OpenSSL session holds its own reference to the settings, so they may go out of scope
        // here.
        m_Tls.emplace(m_Socket, settings);
        m_Tls->set_verify_callback(Asio::ssl::host_name_verification(host));

        ErrorCode isName;
        Asio::ip::make_address(host, isName);
        // Server name indication is for host names only, so it is left out when the host parsed as
        // an IP address.
        if (isName) SSL_set_tlsext_host_name(m_Tls->native_handle(), host.c_str());
    }

    template <class Handler>
    void Handshake(Handler handler) {
        // Without TLS there is nothing to wait for, and the next step runs within this call.
        if (!m_Tls) return handler(ErrorCode());
        m_Tls->async_handshake(Asio::ssl::stream_base::client, std::move(handler));
    }

    executor_type get_executor() { return m_Socket.get_executor(); }
    Tcp::socket& next_layer() { return m_Socket; }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (m_Tls) return m_Tls->async_read_some(buffers, std::forward<Handler>(handler));
        m_Socket.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (m_Tls) return m_Tls->async_write_some(buffers, std::forward<Handler>(handler));
        m_Socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

    /// The close frames have said all, so nobody waits for the peer to hang up.
    template <class Handler>
    friend void async_teardown(Beast::role_type, Transport& transport, Handler&& handler) {
        Beast::close_socket(transport.m_Socket);
        // Posted, because an asynchronous operation must not call its handler from within the call
        // that starts it.
        Asio::post(transport.get_executor(), Beast::bind_front_handler(std::forward<Handler>(handler), ErrorCode()));
    }

private:
    Tcp::socket m_Socket;
    // Empty for ws. It refers to m_Socket and so must be declared after it, to be destroyed first.
    std::optional<Asio::ssl::stream<Tcp::socket&>> m_Tls;
};

}  // namespace

/// The side of a connection that lives on the socket thread, for as long as it has an operation under way.
class WebSocketClient::Session : public std::enable_shared_from_this<Session> {
public:
    Session(Asio::io_context& context, WebSocketOptions options, Ref<WebSocketClient> client)
        : m_Options(std::move(options)), m_Client(client), m_Stream(context), m_Deadline(context), m_Poll(context) {
        // A fresh response says 200; 0 lets Fail tell that no answer has come.
        m_Answer.result(0U);
    }

    /// From the main thread: has a method run on the socket thread.
    template <class... Arguments>
    static void Post(std::shared_ptr<Session> session, void (Session::*method)(Arguments...), Arguments... arguments) {
        if (!session) return;
        const auto executor = session->m_Deadline.get_executor();
        // The bound pointer keeps the session alive until the method has run. Posts run in order,
        // so Open comes before what the client sends.
        Asio::post(executor, Beast::bind_front_handler(method, std::move(session), std::move(arguments)...));
    }

    void Open() {
        const std::optional<Net::Url> url = Net::ParseUrl(m_Options.uri);
        if (!url || (url->scheme != "ws" && url->scheme != "wss")) return Fail("The address is no WebSocket's");
        m_Url = *url;

        const bool secure = m_Url.scheme == "wss";
        // "[::1]" becomes "::1" for the look-up and the certificate; m_Url keeps the brackets for
        // the Host header.
        const std::string host(Text::Trim(m_Url.host, "[]"));
        try {
            if (secure) m_Stream.next_layer().UseTls(host, m_CaFile);
            m_Endpoints = LookUp(host, !m_Url.port.empty() ? m_Url.port : secure ? "443" : "80");
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        // One deadline spans look-up, connecting, TLS and upgrade; OnOpen cancels it.
        StartDeadline();
        ConnectOnceResolved();
    }

    void Send(std::string payload, bool binary) {
        if (m_Phase != Phase::Connecting && m_Phase != Phase::Open) return;
        m_Outbox.push_back({std::move(payload), binary});
        // A size of 1 means that no write was under way, so one starts here. Otherwise OnWritten
        // gets to this message, or OnOpen does if the connection is still being made.
        if (m_Phase == Phase::Open && m_Outbox.size() == 1) WriteNext();
    }

    void Close() {
        if (m_Phase == Phase::Connecting) return Fail("Closed before it was open");
        if (m_Phase != Phase::Open) return;
        m_Phase = Phase::Closing;
        StartDeadline();
        // With messages left, a write is under way, and the last OnWritten leads to the close
        // frame instead.
        if (m_Outbox.empty()) WriteNext();
    }

private:
    // Moves only forward: Connecting, Open, Closing, and from any of them to Ended, which is
    // final.
    enum class Phase { Connecting, Open, Closing, Ended };

    struct Outgoing {
        std::string payload;
        bool binary;
    };

    /// Completes any operation: an error ends the session, and nothing goes on after its end.
    struct Continuation {
        template <class... Results>
        void operator()(ErrorCode error, const Results&...) const {
            if (error == Ws::error::closed) return session->OnClosed();
            if (error) return session->Fail(error.message());
            // An operation may have succeeded before the session ended, with its completion still
            // queued; it must not start another.
            if (session->m_Phase != Phase::Ended) ((*session).*next)();
        }

        // Owning, so that the stream and buffers outlive the operation that uses them.
        std::shared_ptr<Session> session;
        void (Session::*next)();
    };

    Continuation Then(void (Session::*next)()) { return {shared_from_this(), next}; }
    Tcp::socket& socket() { return m_Stream.next_layer().next_layer(); }

    void StartDeadline() {
        m_Deadline.expires_after(Seconds(m_Options.timeout));
        m_Deadline.async_wait([self = shared_from_this(), phase = m_Phase](ErrorCode cancelled) {
            // A wait that has expired can no longer be cancelled. If its handler is queued while
            // OnOpen runs, the phase it captured, Connecting, no longer matches, and the open
            // connection is spared.
            if (!cancelled && self->m_Phase == phase) self->Fail("The server took too long");
        });
    }

    void ConnectOnceResolved() {
        // Asks without waiting, since blocking here would hold up all the connections on this
        // thread.
        if (m_Endpoints.wait_for(Seconds(0)) != std::future_status::ready) {
            m_Poll.expires_after(kLookUpPoll);
            return m_Poll.async_wait(Then(&Session::ConnectOnceResolved));
        }
        try {
            // If the look-up failed, get() throws its exception here.
            Asio::async_connect(socket(), m_Endpoints.get(), Then(&Session::Secure));
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    void Secure() {
        ErrorCode ignored;
        // Sends small messages at once instead of gathering them. A failure costs only delay, so
        // it is ignored.
        socket().set_option(Tcp::no_delay(true), ignored);
        m_Stream.next_layer().Handshake(Then(&Session::Upgrade));
    }

    void Upgrade() {
        const bool pings = m_Options.pingInterval > 0;
        // Beast's own handshake time-out stays off, as m_Deadline covers opening and closing.
        // Beast pings after half the idle time-out: an interval of 10 gives a time-out of 20, so a
        // ping after 10 silent seconds and an error after 20.
        const auto never = Ws::stream_base::none();
        m_Stream.set_option(
            Ws::stream_base::timeout{never, pings ? Seconds(2 * m_Options.pingInterval) : never, pings});
        m_Stream.read_message_max(m_Options.maxMessageBytes);
        m_Stream.auto_fragment(false);
        const std::string host = m_Url.port.empty() ? m_Url.host : m_Url.host + ':' + m_Url.port;
        // The answer is kept even when the server refuses the upgrade, so that Fail can report its
        // status.
        m_Stream.async_handshake(m_Answer, host, m_Url.target, Then(&Session::OnOpen));
    }

    void OnOpen() {
        m_Phase = Phase::Open;
        m_Deadline.cancel();
        // Posted before the first read starts, so `opened` precedes every message.
        Notify(&Listener::opened);
        Read();
        WriteNext();
    }

    // One read stays pending while the connection lasts. Beast handles pings, pongs and the peer's
    // close frame only while reading.
    void Read() { m_Stream.async_read(m_Inbox, Then(&Session::OnRead)); }

    void OnRead() {
        Notify(m_Stream.got_binary() ? &Listener::binaryReceived : &Listener::textReceived,
               Beast::buffers_to_string(m_Inbox.data()));
        // Beast appends to the buffer, so the next message would otherwise follow this one.
        m_Inbox.clear();
        Read();
    }

    void WriteNext() {
        if (!m_Outbox.empty()) {
            m_Stream.binary(m_Outbox.front().binary);
            // The buffer only points at the payload, which therefore stays in the queue until
            // OnWritten. Adding to the end of a deque leaves its elements in place.
            m_Stream.async_write(Asio::buffer(m_Outbox.front().payload), Then(&Session::OnWritten));
        } else if (m_Phase == Phase::Closing) {
            m_Stream.async_close(Ws::close_code::normal, Then(&Session::OnClosed));
        }
    }

    void OnWritten() {
        m_Outbox.pop_front();
        WriteNext();
    }

    void OnClosed() {
        if (!End()) return;
        const Ws::close_reason& why = m_Stream.reason();
        MainThread::Post([client = m_Client, code = why.code, message = std::string(why.reason.c_str())] {
            // Taking the listener out first lets the callback destroy the client, and frees
            // afterwards what the listener captured.
            if (client) std::exchange(client->m_Listener, {}).closed(code, message);
        });
    }

    void Fail(std::string reason) {
        if (!End()) return;
        // The status is 0 if the failure came before any answer to the upgrade.
        WebSocketError error{.reason = std::move(reason), .status = static_cast<int>(m_Answer.result_int())};
        if (error.status != 0) error.statusText = m_Answer.reason();
        MainThread::Post([client = m_Client, error] {
            if (!client) return;
            const Listener listener = std::exchange(client->m_Listener, {});
            // After Close the owner expects only `closed`, so even a failure is reported that way,
            // with the code for an abnormal end.
            client->m_IsClosing ? listener.closed(Ws::close_code::abnormal, error.reason) : listener.error(error);
        });
    }

    /// False if it had ended before.
    bool End() {
        // OnClosed and Fail both pass through here, so only the first of them sends a final
        // notification.
        if (std::exchange(m_Phase, Phase::Ended) == Phase::Ended) return false;
        m_Deadline.cancel();
        // Aborts the pending operations, whose handlers then let go of the session.
        Beast::close_socket(socket());
        return true;
    }

    template <class Notification, class... Arguments>
    void Notify(Notification Listener::*which, Arguments... arguments) {
        MainThread::Post([client = m_Client, which, ... arguments = std::move(arguments)] {
            // Checked on delivery and not when posted, so messages still queued when the owner
            // calls Close are dropped.
            if (client && !client->m_IsClosing) (client->m_Listener.*which)(arguments...);
        });
    }

    const WebSocketOptions m_Options;
    // Read when the session is made; a later SetCaFile does not affect this connection.
    const std::filesystem::path m_CaFile = Net::caFile();
    /// Only to be looked at on the main thread.
    const Ref<WebSocketClient> m_Client;

    // `false` leaves out support for compressed messages.
    Ws::stream<Transport, false> m_Stream;
    Asio::steady_timer m_Deadline;
    // Apart from m_Deadline, which keeps running while the look-up is polled.
    Asio::steady_timer m_Poll;
    Phase m_Phase = Phase::Connecting;
    Net::Url m_Url;
    std::future<Tcp::resolver::results_type> m_Endpoints;
    Ws::response_type m_Answer;
    Beast::flat_buffer m_Inbox;
    /// While the connection is open, the first is being written.
    std::deque<Outgoing> m_Outbox;
};

WebSocketClient::WebSocketClient(WebSocketOptions options, Listener listener) : m_Listener(std::move(listener)) {
    auto session = std::make_shared<Session>(RunLocal<SocketThread>().context(), std::move(options), this);
    // Weak, so a session that has ended is freed, and later calls find nothing to post to.
    m_Session = session;
    Session::Post(std::move(session), &Session::Open);
}

void WebSocketClient::Send(std::string payload, bool binary) {
    Session::Post(m_Session.lock(), &Session::Send, std::move(payload), binary);
}

void WebSocketClient::Close() {
    // The destructor calls this again after an explicit Close, and the exchange makes that second
    // call do nothing.
    if (!std::exchange(m_IsClosing, true)) Session::Post(m_Session.lock(), &Session::Close);
}

}  // namespace Platform
