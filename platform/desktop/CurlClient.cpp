/*
 * Posts requests with libcurl, each on its own thread, and hands the replies back on the main
 * thread. The worker runs send, which sets up a transfer, drives it to its end or until a stop,
 * and makes a response of the outcome. Meanwhile the completion waits in pending, and the posted
 * callback reaches it only through a weak reference. Dropping an entry thus silences its
 * completion, and also stops and joins its thread.
 */
#include "desktop/CurlClient.h"

#include "desktop/Owned.h"
#include "engine/base/MainThread.h"

#include <curl/curl.h>

namespace desktop {

namespace {

using engine::HttpRequest;
using engine::HttpResponse;

struct Reply {
    std::string body;
    std::size_t limit;
};

// Taking less than it is given makes curl fail the transfer.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    auto& [body, limit] = *static_cast<Reply*>(destination);
    // A reply may fill the limit exactly. With a limit of 65536 and 65000 bytes held, a piece of
    // 536 is taken and one of 537 refused, which send reports as too long.
    if (body.size() + count > limit)
        return 0;
    body.append(bytes, count);
    return count;
}

void prepare(CURL* transfer, const HttpRequest& request, const HttpOptions& options, Reply& reply) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    // curl keeps this pointer without copying the body, so the request must outlive the transfer,
    // as must the reply below.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Or breaking off would wait for a name lookup that hangs.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);

    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https");
    // A redirect therefore comes back as an ordinary response with its 3xx status.
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.extraCaFile.empty())
        curl_easy_setopt(transfer, CURLOPT_CAINFO, options.extraCaFile.c_str());
}

// As curl_easy_perform, but it returns the moment it is told to stop.
CURLcode perform(CURL* transfer, const std::stop_token& stop) {
    constexpr int longestWaitMs = 1000;
    const Owned<CURLM, curl_multi_cleanup> driver(curl_multi_init());
    // Declared after the driver so that it is destroyed first: its destructor waits for a running
    // callback, which would otherwise wake a freed handle. A wake-up that comes before the poll
    // still ends that poll.
    const std::stop_callback wake(stop, [&driver] { curl_multi_wakeup(driver.get()); });

    curl_multi_add_handle(driver.get(), transfer);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(driver.get(), nullptr, 0, longestWaitMs, nullptr);

    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    // A stopped transfer leaves no message, and counts as aborted.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return result;
}

HttpResponse send(const HttpRequest& request, const HttpOptions& options, const std::stop_token& stop) {
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    Reply reply{{}, options.largestReply};
    prepare(transfer.get(), request, options, reply);
    const CURLcode result = perform(transfer.get(), stop);

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{request.tag, static_cast<int>(status)};
    // An HTTP error such as 404 is still CURLE_OK here, so it shows in the status and not in the
    // error. When the transfer fails, the part of the body that did arrive is dropped.
    if (result == CURLE_OK)
        response.body = std::move(reply.body);
    else
        response.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result);
    return response;
}

} // namespace

CurlClient::CurlClient(HttpOptions settings) : options(std::move(settings)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlClient::~CurlClient() {
    // The workers must be joined before curl is cleaned up, and the members would be destroyed
    // only after this body.
    abandonAll();
    curl_global_cleanup();
}

void CurlClient::post(HttpRequest request, Completion completion) {
    const auto& entry = pending.emplace_back(std::make_shared<Pending>(std::move(completion)));
    const auto complete = [this, watched = std::weak_ptr(entry)](const HttpResponse& response) {
        if (const auto finished = watched.lock()) {
            // The entry leaves the list before the completion runs, so the completion may itself
            // post or abandon requests; `finished` keeps it alive until then.
            std::erase(pending, finished);
            finished->completion(response);
        }
    };
    entry->worker = std::jthread([this, complete, request = std::move(request)](const std::stop_token& stop) {
        engine::postToMainThread(std::bind_front(complete, send(request, options, stop)));
    });
}

} // namespace desktop
