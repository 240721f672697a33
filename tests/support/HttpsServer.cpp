/*
 * Runs a TLS server inside the test process. One thread accepts connections, and each client gets
 * a thread that reads one request head, looks up the reply for its path and writes it, with the
 * fault that the reply asks for. The test's thread and the client threads meet in `replies` and
 * `requests`, both under `mutex`, so replies may be added while the server runs. The certificate
 * and port are set before the accepting thread starts. Destruction stops the accepting first, then
 * each client.
 */
#include "support/HttpsServer.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace romp::test {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key, const std::string& address) {
    constexpr long kDaySeconds = 24 * 60 * 60;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(x509), kDaySeconds);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    X509_set_issuer_name(x509, name);
    X509_set_pubkey(x509, key);
    const Owned<X509_EXTENSION> alias(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), X509_EXTENSION_free);
    X509_add_ext(x509, alias.get(), -1);
    // The signature covers all the fields set above, so it has to come last.
    X509_sign(x509, key, EVP_sha256());
    return certificate;
}

std::string pemOf(X509* certificate) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(memory.get(), certificate);
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    // `data` points into the BIO's own memory, which is freed on return, hence the copy.
    return std::string(data, size);
}

bool send(SSL* connection, const std::string& bytes) {
    return bytes.empty() || SSL_write(connection, bytes.data(), static_cast<int>(bytes.size())) > 0;
}

/// Adds to `bytes`; false once the client has gone.
bool receive(SSL* connection, std::string& bytes) {
    char buffer[4096];
    const int count = SSL_read(connection, buffer, sizeof buffer);
    if (count > 0) bytes.append(buffer, count);
    return count > 0;
}

void answer(SSL* connection, const Reply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.location.empty()) head += "Location: " + reply.location + "\r\n";
    // Kept apart from the head, since a reply that never ends must not announce a length. It also
    // carries the blank line that closes the head.
    const std::string length = "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";

    switch (reply.fault) {
        case Reply::Fault::None: send(connection, head + length + reply.body); break;
        // A body of 10 bytes is announced as 10 but only 5 are sent, so the client can tell that
        // it is incomplete.
        case Reply::Fault::CutOff: send(connection, head + length + reply.body.substr(0, reply.body.size() / 2)); break;
        // Blocks until the client sends more or leaves, or until the destructor shuts the socket
        // down. `head` serves only as a buffer here.
        case Reply::Fault::NeverAnswers: receive(connection, head); break;
        case Reply::Fault::NeverEnds:
            // The first piece is the head with its blank line, and each later one is 65536 spaces.
            // The loop ends when a write fails, because the client left or the socket was shut
            // down.
            for (std::string piece = head + "\r\n"; send(connection, piece);) {
                piece.assign(1 << 16, ' ');
            }
    }
    SSL_shutdown(connection);
}

}  // namespace

class HttpsServer::Worker {
public:
    explicit Worker(const std::string& certifiedAddress) {
        // Writing to a client that has gone would otherwise end the whole test process. Ignored,
        // the signal becomes a failed write, which `send` reports as false.
        std::signal(SIGPIPE, SIG_IGN);
        const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const Owned<X509> x509 = selfSigned(key.get(), certifiedAddress);
        SSL_CTX_use_certificate(tls_.get(), x509.get());
        SSL_CTX_use_PrivateKey(tls_.get(), key.get());
        certificate = pemOf(x509.get());

        // The port stays zero, so the system picks a free one, and `getsockname` then writes it
        // back into the same structure.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
            throw std::runtime_error("cannot listen on the loopback address");
        }
        port = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptClients(); });
    }

    ~Worker() {
        // Wakes the blocked `accept4`, which fails and ends the loop. The join must precede the
        // walk over `clients_`, which the accepting thread fills without a lock.
        shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        close(listener_);
        for (auto& [socket, thread] : clients_) {
            // Ends a read or write in which the client's thread may be blocked; without it the
            // join could wait forever.
            shutdown(socket, SHUT_RDWR);
            thread.join();
            close(socket);
        }
    }

    std::string certificate;
    int port = 0;

    std::mutex mutex;  ///< Guards the two that follow.
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;

private:
    void acceptClients() {
        // Client sockets stay open until the destructor, so the system cannot hand out the same
        // number twice and no entry with a running thread is overwritten.
        for (int socket; (socket = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            clients_[socket] = std::thread([this, socket] {
                serveClient(socket);
                // Tells the client that the stream has ended, while the descriptor stays reserved
                // for the destructor to close.
                shutdown(socket, SHUT_WR);
            });
        }
    }

    void serveClient(int socket) {
        const Owned<SSL> connection(SSL_new(tls_.get()), SSL_free);
        SSL_set_fd(connection.get(), socket);
        if (SSL_accept(connection.get()) <= 0) return;
        std::string request;
        while (request.find("\r\n\r\n") == request.npos) {
            if (!receive(connection.get(), request)) return;
        }
        // For "GET /a?b=1 HTTP/1.1" `start` is 4, and the text up to the next space is "/a?b=1".
        const size_t start = request.find(' ') + 1;
        answer(connection.get(), replyTo(request.substr(start, request.find(' ', start) - start)));
    }

    Reply replyTo(const std::string& target) {
        const std::lock_guard lock(mutex);
        requests.push_back(target);
        // "/a?b=1" is recorded whole but looked up as "/a". The reply is returned as a copy, so
        // the lock is not held while a slow client is served.
        const auto found = replies.find(target.substr(0, target.find('?')));
        return found != replies.end() ? found->second : Reply{.body = "Not found", .status = 404};
    }

    Owned<SSL_CTX> tls_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::thread acceptor_;
    std::map<int, std::thread> clients_;
};

HttpsServer::HttpsServer(const std::string& certifiedAddress) : worker_(std::make_unique<Worker>(certifiedAddress)) {}

HttpsServer::~HttpsServer() = default;

void HttpsServer::serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(worker_->mutex);
    worker_->replies[path] = std::move(reply);
}

std::string HttpsServer::host() const {
    return "127.0.0.1:" + std::to_string(worker_->port);
}

NetworkOptions HttpsServer::trustingOptions() const {
    return {.trustedCertificates = worker_->certificate, .useSystemProxy = false, .awaitAnswers = true};
}

std::vector<std::string> HttpsServer::requests() const {
    const std::lock_guard lock(worker_->mutex);
    return worker_->requests;
}

}  // namespace romp::test
