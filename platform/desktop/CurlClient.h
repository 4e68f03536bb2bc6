#pragma once

#include "engine/base/Ref.h"
#include "engine/io/Http.h"

#include <chrono>
#include <thread>
#include <vector>

namespace desktop {

struct HttpOptions {
    std::chrono::milliseconds timeout = std::chrono::seconds(30); // for the whole request
    std::size_t largestReply = 64 * 1024;
    std::string extraCaFile; // certificates to trust beside the system's
};

// Sends each request from a thread of its own, over HTTPS only and to a server whose certificate holds. It follows no
// redirect, and logs nothing of a request, which may carry secrets. For use from the main thread.
class CurlClient : public engine::HttpClient {
public:
    explicit CurlClient(HttpOptions settings = {});
    ~CurlClient() override;

    void post(engine::HttpRequest request, Completion completion) override;
    // Breaks off every request at once; their completions never run.
    void abandonAll() { pending.clear(); }

private:
    // The completion stays here, so that only the main thread ever touches what it holds.
    struct Pending {
        Completion completion;
        std::jthread worker;
    };

    HttpOptions options;
    std::vector<engine::Ref<Pending>> pending;
};

} // namespace desktop
