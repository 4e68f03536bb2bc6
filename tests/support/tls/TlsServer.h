#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// An HTTPS server on a free port of 127.0.0.1, with a certificate that it makes for itself. A client trusts it only
// when it is given caFile().
class TlsServer {
public:
    struct Request {
        std::string path;
        std::string contentType;
        std::string body;
    };

    struct Reply {
        enum class Fault {
            None,
            Stall,   // sends nothing for as long as the server lives
            CutOff,  // promises more than the body, and hangs up after it
            Endless, // repeats the body until the client hangs up
        };

        std::string body;
        int status = 200;
        std::string location; // of a redirect
        Fault fault = Fault::None;
    };

    // `answer` is called for every POST, on one of the server's threads.
    explicit TlsServer(std::function<Reply(const Request&)> answer, const std::string& certifiedAddress = "127.0.0.1");
    ~TlsServer();

    std::string url(const std::string& path) const;
    std::string caFile() const;
    // All that have arrived, in order.
    std::vector<Request> requests() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};
