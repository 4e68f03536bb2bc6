/*
 * Runs the HTTPS client against a TLS server started by the test, which picks its answer, or its
 * misbehaviour, by the path of the request. A request is posted from the main thread, and its
 * completion waits there as posted work until the test runs it, so every test has to keep playing
 * the main thread while it waits. The tests look at both ends: the response handed to the
 * completion, and the requests the server really received.
 */
#include "desktop/CurlClient.h"
#include "engine/base/MainThread.h"
#include "tls/TlsServer.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using desktop::CurlClient;
using engine::HttpResponse;
using testing::HasSubstr;
using Reply = TlsServer::Reply;

// Shared by the client's limit and the server's replies, so that one reply fits exactly and
// another is a single byte too long.
constexpr std::size_t largestReply = 1000;

Reply answerByPath(const TlsServer::Request& request) {
    const std::map<std::string, Reply> replies{
        {"/pay", {"00|thanks"}},
        {"/broken", {"sorry", 500}},
        {"/moved", {"", 307, "/pay"}},
        {"/longest", {std::string(largestReply, 'x')}},
        {"/too-long", {std::string(largestReply + 1, 'x')}},
        {"/cut", {.body = "00|tha", .fault = Reply::Fault::CutOff}},
        {"/stall", {.fault = Reply::Fault::Stall}},
    };
    // A path that is not in the table throws here instead of passing as an empty reply.
    return replies.at(request.path);
}

// Plays the main thread until the condition holds, or it is plain that it never will.
void runUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
        engine::runPostedWork();
    }
    // A failed assertion leaves only this function. The caller goes on, and fetch would then throw
    // when it reads the missing result.
    ASSERT_TRUE(condition());
}

HttpResponse fetch(CurlClient& client, const std::string& url) {
    std::optional<HttpResponse> result;
    client.post({url, "pin=123&seri=4", "card"}, [&result](const HttpResponse& response) { result = response; });
    runUntil([&result] { return result.has_value(); });
    return result.value();
}

class Https : public testing::Test {
protected:
    // The server must be declared first: the client's options ask it for its certificate file, and
    // on the way out the client is destroyed before the server.
    TlsServer server{answerByPath};
    CurlClient client{{.largestReply = largestReply, .extraCaFile = server.caFile()}};
};

TEST_F(Https, PostsTheFormAndHandsBackTheReply) {
    const HttpResponse response = fetch(client, server.url("/pay"));
    EXPECT_THAT(response, testing::FieldsAre("card", 200, "00|thanks", ""));
    EXPECT_THAT(server.requests(), testing::ElementsAre(testing::FieldsAre("/pay", "application/x-www-form-urlencoded",
                                                                           "pin=123&seri=4")));
    EXPECT_THAT(fetch(client, server.url("/broken")), testing::FieldsAre("card", 500, "sorry", ""));
}

TEST_F(Https, CompletionRunsAndDiesOnTheMainThreadAndMayPostAgain) {
    std::thread::id ranOn, diedOn;
    bool secondCame = false;
    // Holds no object, but its deleter still runs when the last owner goes. Moved into the
    // completion, it tells on which thread the completion itself is destroyed.
    std::shared_ptr<void> captive(nullptr, [&diedOn](void*) { diedOn = std::this_thread::get_id(); });
    client.post({server.url("/pay")}, [&, captive = std::move(captive)](const HttpResponse&) {
        ranOn = std::this_thread::get_id();
        client.post({server.url("/pay")}, [&secondCame](const HttpResponse&) { secondCame = true; });
    });
    runUntil([&secondCame] { return secondCame; });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(diedOn, std::this_thread::get_id());
}

// The first client does not know the server's certificate authority. The second one does, but the
// certificate is made out to another address. Both must fail before the form, with its pin, is
// sent.
TEST_F(Https, SendsNothingToAServerThatCannotProveItself) {
    CurlClient stranger;
    EXPECT_THAT(fetch(stranger, server.url("/pay")), testing::FieldsAre("card", 0, "", HasSubstr("certificate")));
    EXPECT_TRUE(server.requests().empty());

    TlsServer impostor(answerByPath, "192.0.2.1");
    CurlClient trusting({.extraCaFile = impostor.caFile()});
    EXPECT_THAT(fetch(trusting, impostor.url("/pay")).error, HasSubstr("certificate"));
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(Https, RefusesOtherProtocolsAndRedirects) {
    // Dropping the fifth character turns https into http.
    for (const std::string& url : {server.url("/pay").erase(4, 1), "file://" + server.caFile()})
        EXPECT_EQ(fetch(client, url).error, "Unsupported protocol") << url;
    EXPECT_EQ(fetch(client, server.url("/moved")).status, 307);
    // Only the request for the moved page arrived, so the form was not sent on to the new place.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(Https, AReplyThatIsNotWholeHasNoBody) {
    // A reply of exactly the limit is whole. One byte more, or a connection cut in the middle,
    // gives an error and no part of the text.
    EXPECT_EQ(fetch(client, server.url("/longest")).body.size(), largestReply);
    for (const char* path : {"/too-long", "/cut"}) {
        const HttpResponse response = fetch(client, server.url(path));
        EXPECT_EQ(response.body, "") << path;
        EXPECT_NE(response.error, "") << path;
    }
}

TEST_F(Https, ASilentServerTimesOut) {
    CurlClient impatient({.timeout = 200ms, .extraCaFile = server.caFile()});
    EXPECT_THAT(fetch(impatient, server.url("/stall")), testing::FieldsAre("card", 0, "", HasSubstr("Timeout")));
}

TEST_F(Https, QuittingDoesNotWaitForARequest) {
    // Held in an optional so that the client can be destroyed in the middle of the test.
    std::optional<CurlClient> leaving(desktop::HttpOptions{.timeout = 60s, .extraCaFile = server.caFile()});
    leaving->post({server.url("/stall")}, [](const HttpResponse&) { ADD_FAILURE() << "completed after quitting"; });
    // Waits until the server has the request, so that it is truly under way when the client goes.
    runUntil([this] { return !server.requests().empty(); });

    const auto start = std::chrono::steady_clock::now();
    leaving.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Runs whatever was still posted: a completion left over from the destroyed client would
    // report its failure here.
    engine::runPostedWork();
}

} // namespace
