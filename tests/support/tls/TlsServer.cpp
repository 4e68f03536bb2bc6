/*
 * Answers HTTPS POST requests on the loopback interface with replies that the caller's function
 * chooses, among them ones that stall, break off or never end. The constructor makes the key and
 * certificate, binds a port and sets the handler before it starts the listening thread. Handlers
 * record requests under a lock, and the destructor releases the stalled ones through a latch
 * before it stops the server.
 */
#include "tls/TlsServer.h"

#include "desktop/Owned.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <filesystem>
#include <latch>
#include <stdexcept>

namespace {

using Key = desktop::Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = desktop::Owned<X509, X509_free>;

constexpr const char* loopback = "127.0.0.1";

Certificate selfSigned(EVP_PKEY* key, const std::string& address) {
    constexpr long hour = 3600;
    Certificate certificate(X509_new());
    X509* draft = certificate.get();
    X509_set_version(draft, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, so that a start time equal to the present moment
    // cannot count as still to come. A server kept for longer than an hour would be refused.
    X509_gmtime_adj(X509_getm_notBefore(draft), -hour);
    X509_gmtime_adj(X509_getm_notAfter(draft), hour);
    X509_set_pubkey(draft, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(draft), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Bannerfield tests"), -1, -1, 0);
    X509_set_issuer_name(draft, X509_get_subject_name(draft));
    const desktop::Owned<X509_EXTENSION, X509_EXTENSION_free> holder(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    X509_add_ext(draft, holder.get(), -1);
    // Signing comes last because the signature covers all the fields set above.
    X509_sign(draft, key, EVP_sha256());
    return certificate;
}

std::string saveToTemporaryFile(X509* certificate) {
    std::string path = std::filesystem::temp_directory_path() / "bannerfield-ca-XXXXXX";
    // mkstemp puts the real name in place of the X's in path itself, which is why path can be
    // returned afterwards. BIO_CLOSE closes the descriptor along with the BIO.
    const desktop::Owned<BIO, BIO_free> file(BIO_new_fd(mkstemp(path.data()), BIO_CLOSE));
    if (!PEM_write_bio_X509(file.get(), certificate))
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace

// Members are built in the order they are declared, and that order matters: the certificate needs
// the key, and the file and the server need the certificate.
struct TlsServer::Running {
    explicit Running(const std::string& address) : certificate(selfSigned(key.get(), address)) {}

    void send(const Reply& reply, httplib::Response& response) {
        // Holds this handler's thread until the destructor counts the latch down. After that the
        // reply is filled in like a plain one.
        if (reply.fault == Reply::Fault::Stall)
            closing.wait();
        response.status = reply.status;
        if (!reply.location.empty())
            response.set_header("Location", reply.location);
        if (reply.fault == Reply::Fault::Endless)
            return response.set_chunked_content_provider("text/plain",
                                                         [body = reply.body](std::size_t, httplib::DataSink& sink) {
                                                             return sink.write(body.data(), body.size());
                                                         });
        if (reply.fault != Reply::Fault::CutOff)
            return response.set_content(reply.body, "text/plain");
        // The promised length is one byte too many: for "abc" it is 4, but 3 are written.
        // Returning false then makes httplib give up the reply, so the client sees it end early.
        response.set_content_provider(reply.body.size() + 1, "text/plain",
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size());
                                          return false;
                                      });
    }

    Key key{EVP_EC_gen("P-256")};
    Certificate certificate;
    std::string caFile = saveToTemporaryFile(certificate.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = server.bind_to_any_port(loopback);
    std::latch closing{1};
    std::mutex requestsLock;
    std::vector<Request> requests;
    std::thread listener;
};

TlsServer::TlsServer(std::function<Reply(const Request&)> answer, const std::string& certifiedAddress)
    : running(std::make_unique<Running>(certifiedAddress)) {
    if (running->port < 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    // A proxy that the machine has set would never find this server.
    setenv("no_proxy", loopback, true);

    running->server.Post(".*", [this, answer](const httplib::Request& arrived, httplib::Response& response) {
        const Request request{arrived.path, arrived.get_header_value("Content-Type"), arrived.body};
        {
            // The lock is let go before the answer is worked out, so requests() can be read even
            // while a reply stalls.
            const std::lock_guard hold(running->requestsLock);
            running->requests.push_back(request);
        }
        running->send(answer(request), response);
    });
    running->listener = std::thread([this] { running->server.listen_after_bind(); });
    // Until then, stopping it would do nothing.
    while (!running->server.is_running())
        std::this_thread::yield();
}

TlsServer::~TlsServer() {
    // The latch has to open first, or a stalled handler would keep the listener from finishing and
    // join() would wait forever.
    running->closing.count_down();
    running->server.stop();
    running->listener.join();
    std::remove(running->caFile.c_str());
}

std::string TlsServer::url(const std::string& path) const {
    return std::string("https://") + loopback + ":" + std::to_string(running->port) + path;
}

std::string TlsServer::caFile() const {
    return running->caFile;
}

std::vector<TlsServer::Request> TlsServer::requests() const {
    // The copy is made while the lock is held, so a request arriving meanwhile cannot disturb it.
    const std::lock_guard hold(running->requestsLock);
    return running->requests;
}
