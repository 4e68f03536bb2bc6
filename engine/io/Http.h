#pragma once

#include <functional>
#include <string>

namespace engine {

// A form-encoded POST.
struct HttpRequest {
    std::string url;
    std::string body;
    std::string tag; // handed back with the response
};

struct HttpResponse {
    std::string tag;
    int status = 0;    // 0 when no answer came
    std::string body;  // empty unless the whole reply arrived
    std::string error; // why it did not
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    // Returns at once. The completion runs once, on the main thread, at the latest after the client's time-out.
    virtual void post(HttpRequest request, Completion completion) = 0;
};

} // namespace engine
