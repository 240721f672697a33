/*
 * Runs a real Network against a local HTTPS server that can redirect, break off, stay silent or
 * send without end. Answers arrive only from update(), never from within the call that asks. The
 * helpers rely on the network awaiting its answers, so that a single update delivers them; the
 * first test switches this off and polls instead.
 */
#include "platform/net/Network.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/HttpsServer.h"
#include "support/ScratchFiles.h"

namespace romp {
namespace {

using namespace std::chrono_literals;
using Fault = test::Reply::Fault;

struct NetworkTest : testing::Test, test::ScratchFiles {
    test::HttpsServer server;
    Network network{files, server.trustingOptions()};

    // Static, with the network passed in, so that tests can use one with other options. If the
    // update brings no answer, value() throws and the test fails.
    static HttpResponse download(Network& through, HttpRequest request, const std::string& name = "file") {
        std::optional<HttpResponse> answer;
        const Subscription job = through.download(request, name, Folder::Temporary, [&](auto& r) { answer = r; });
        EXPECT_FALSE(answer);
        through.update(0);
        return answer.value();
    }

    bool isReachable(const std::string& host) {
        std::optional<bool> answer;
        const Subscription job = network.checkReachable(host, [&](bool reachable) { answer = reachable; });
        network.update(0);
        return answer.value();
    }
};

TEST_F(NetworkTest, FetchesThroughARedirectWithoutBlocking) {
    server.serve("/old", {.status = 302, .location = "/new"});
    server.serve("/new", {.body = "ahoy"});
    // From here an update may find nothing finished, hence the loop below.
    network.setAwaitAnswers(false);
    std::optional<HttpResponse> answer;
    const Subscription job = network.request({server.url("/old?t=1")}, [&](auto& response) { answer = response; });
    while (!answer) {
        std::this_thread::sleep_for(2ms);
        network.update(0);
    }
    EXPECT_TRUE(answer->ok());
    EXPECT_EQ(answer->body, "ahoy");
    // The answer carries the address it finally came from, not the one asked for.
    EXPECT_EQ(answer->url, server.url("/new"));
    EXPECT_THAT(server.requests(), testing::ElementsAre("/old?t=1", "/new"));
}

TEST_F(NetworkTest, StoresOnlyAWholeGoodAnswerInsideTheFolder) {
    server.serve("/good", {.body = "picture"});
    server.serve("/cut", {.body = "picture", .fault = Fault::CutOff});
    server.serve("/endless", {.fault = Fault::NeverEnds});
    server.serve("/silent", {.fault = Fault::NeverAnswers});
    // A whole answer with a bad status is not stored either.
    EXPECT_EQ(download(network, {server.url("/missing")}).status, 404);
    // The server did begin to answer, but a broken transfer reports status 0 like any other
    // failure.
    EXPECT_EQ(download(network, {server.url("/cut")}).status, 0);
    EXPECT_EQ(download(network, {.url = server.url("/endless"), .maxBytes = 100'000}).error, "The answer is too large");
    EXPECT_THAT(download(network, {server.url("/silent"), 300}).error, testing::HasSubstr("Timeout"));
    // The answer itself is good here; the name is refused because it leads out of the folder.
    EXPECT_FALSE(download(network, {server.url("/good")}, "../file").ok());
    // Four of the downloads above aimed at this name, and none may leave even a part behind.
    EXPECT_FALSE(files.exists("file", Folder::Temporary));

    EXPECT_TRUE(download(network, {server.url("/good")}).ok());
    EXPECT_EQ(files.read("file", Folder::Temporary), "picture");
}

TEST_F(NetworkTest, SpeaksNothingButHttps) {
    addResource("secret", "gold");
    // Each address is tried directly and then as the target of a redirect, because the first check
    // alone would not cover where a permitted server sends the request.
    for (const std::string& url : {"http://" + server.host() + "/", "file://" + paths.resources + "/secret"}) {
        server.serve("/away", {.status = 302, .location = url});
        EXPECT_EQ(download(network, {url}).error, "Unsupported protocol");
        EXPECT_EQ(download(network, {server.url("/away")}).error, "Unsupported protocol");
    }
}

TEST_F(NetworkTest, RefusesAnUnknownCertificateAndOneMadeForAnotherHost) {
    // These options do not include the test server's certificate, and awaiting is set by hand for
    // the download helper.
    Network wary(files, {.useSystemProxy = false, .awaitAnswers = true});
    EXPECT_THAT(download(wary, {server.url("/")}).error, testing::HasSubstr("certificate"));

    test::HttpsServer impostor("127.0.0.2");
    Network trusting(files, impostor.trustingOptions());
    EXPECT_THAT(download(trusting, {impostor.url("/")}).error, testing::HasSubstr("certificate"));
}

TEST_F(NetworkTest, AbandonedWorkNeitherAnswersNorHoldsUpTheGame) {
    server.serve("/silent", {.fault = Fault::NeverAnswers});
    // The time limit is twice the 60 seconds allowed below, so waiting for the silent server
    // anywhere would fail the test.
    const HttpRequest request{.url = server.url("/silent"), .timeoutMs = 120'000};
    const auto start = std::chrono::steady_clock::now();
    network.request(request, [](auto&) { FAIL(); }).cancel();
    network.update(0);
    // This Network is a temporary and is destroyed at the end of the statement, with its request
    // still running. The subscription lives on and must cope with being destroyed after its
    // network.
    const Subscription outliving = Network(files, server.trustingOptions()).request(request, [](auto&) { FAIL(); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
}

TEST_F(NetworkTest, ProbesTellAListeningHostFromADeadOrEmptyOne) {
    // The server is gone by the end of this line, which leaves an address where nobody listens.
    const std::string dead = test::HttpsServer().host();
    EXPECT_TRUE(network.canConnect(server.host(), 80, 5000));
    EXPECT_TRUE(isReachable(server.host()));
    for (const std::string& host : {dead, std::string()}) {
        EXPECT_FALSE(network.canConnect(host, 80, 5000));
        EXPECT_FALSE(isReachable(host));
    }
}

}  // namespace
}  // namespace romp
