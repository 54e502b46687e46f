/*
 * Runs the client against a small HTTP server on loopback that can echo, fail, redirect, send
 * without end or hold back its answer. Transfers run in the background, but completions run only
 * inside deliver(), so a test first waits for the transfers and then delivers, which settle() does
 * in one go. fetch() does the same for a single request with a client of its own, for tests that
 * need other limits or a changed environment. The tests cover order, concurrency, dropping,
 * redirects, limits, certificates and proxies.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr auto patience = 20s;

// Returns once the server runs, since stopping it any earlier has no effect.
std::jthread serve(httplib::Server& server) {
    std::jthread thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return thread;
}

// A server on loopback. Requests for /held get no answer until release().
class Server {
public:
    Server() {
        // A held request keeps its thread busy. Eight are more than the four that the client
        // should send at once, so a fifth would get through and be counted.
        server_.new_task_queue = [] { return new httplib::ThreadPool(8); };
        server_.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("text"), "text/plain");
        });
        server_.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("sorry", "text/plain");
        });
        server_.Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
            // Without a target the page leads to itself, for ever.
            response.set_redirect(request.has_param("to") ? request.get_param_value("to") : "/redirect");
        });
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                return sink.write("0123456789", 10);
            });
        });
        server_.Get("/held", [this](const httplib::Request&, httplib::Response&) { hold(); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = serve(server_);
    }

    // The held handlers are released first, since the server's threads cannot end while they wait.
    ~Server() {
        release();
        server_.stop();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Counts the held requests that have ever arrived; the number does not go down after
    // release().
    bool holds(int count, std::chrono::milliseconds within = patience) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, within, [&] { return held_ >= count; });
    }

    void release() {
        const std::lock_guard lock(mutex_);
        // Stays set, so later requests to /held are answered at once.
        released_ = true;
        changed_.notify_all();
    }

private:
    void hold() {
        std::unique_lock lock(mutex_);
        ++held_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = 0;
    bool released_ = false;
    httplib::Server server_;
    int port_ = 0;
    // Last, so that it is joined before the server and the lock that it uses are gone.
    std::jthread thread_;
};

auto tagged(const char* tag) {
    return Field(&HttpResponse::tag, tag);
}

struct HttpClientTest : testing::Test {
    HttpRequest request(const std::string& path, const std::string& tag = "") {
        return {server.url(path), tag,
                [this](const HttpResponse& response) { responses.push_back(response); }};
    }

    void settle() {
        ASSERT_TRUE(client.waitUntilIdle(patience));
        client.deliver();
    }

    static HttpResponse fetch(const std::string& url, HttpLimits limits = {}) {
        HttpClient client(limits);
        // Already a failure, so a completion that never runs shows up as an error in the test.
        HttpResponse result{.error = "never completed"};
        client.send({url, "", [&](const HttpResponse& response) { result = response; }});
        EXPECT_TRUE(client.waitUntilIdle(patience));
        client.deliver();
        return result;
    }

    Server server;
    std::vector<HttpResponse> responses;
    // Last, so that it goes before the responses and the server that its requests refer to.
    HttpClient client{{.maxImmediateTransfers = 3}};
};

TEST_F(HttpClientTest, CompletesInOrderAndOnlyWhenAskedToDeliver) {
    client.send(request("/echo?text=a%00b", "first"));
    // A request without a completion is allowed and leaves no trace in the responses.
    client.send({server.url("/echo")});
    client.send(request("/broken", "second"));
    ASSERT_TRUE(client.waitUntilIdle(patience));
    EXPECT_TRUE(responses.empty());
    // The transfers have ended, but the client is not idle while completions wait to be delivered.
    EXPECT_FALSE(client.idle());

    client.deliver();
    EXPECT_TRUE(client.idle());
    ASSERT_THAT(responses, ElementsAre(tagged("first"), tagged("second")));
    EXPECT_TRUE(responses[0].succeeded());
    EXPECT_EQ(responses[0].body, std::string("a\0b", 3));
    EXPECT_FALSE(responses[1].succeeded());
    EXPECT_EQ(responses[1].status, 500);
    // An error status still brings its body along.
    EXPECT_EQ(responses[1].body, "sorry");
}

TEST_F(HttpClientTest, RunsOneQueuedAndABoundedNumberOfImmediateTransfersAtOnce) {
    for (int i = 0; i < 2; ++i) client.send(request("/held"));
    for (int i = 0; i < 99; ++i) client.sendImmediate(request("/held"));
    EXPECT_TRUE(server.holds(1 + 3));
    // One from the queue and three immediate ones are under way. The other 97 must not arrive, and
    // the short wait gives a fifth the chance to.
    EXPECT_FALSE(server.holds(1 + 3 + 1, 100ms));

    server.release();
    settle();
    EXPECT_THAT(responses,
                testing::AllOf(testing::SizeIs(101), testing::Each(Field(&HttpResponse::status, 200))));
}

TEST_F(HttpClientTest, DroppingLetsGoOfEverythingWhileTheServerStillHangs) {
    const auto captured = std::make_shared<int>();
    client.send({server.url("/held"), "", [captured](const HttpResponse&) { ADD_FAILURE(); }});
    client.send(request("/echo", "waiting"));
    ASSERT_TRUE(server.holds(1));

    client.dropAll();
    EXPECT_TRUE(client.idle());
    // Only the test's own pointer is left: the completion and what it captured are gone, though
    // the server has still not answered.
    EXPECT_EQ(captured.use_count(), 1);

    client.send(request("/echo", "later"));
    // The abandoned transfer still hangs, and must not keep the queue from going on.
    settle();
    EXPECT_THAT(responses, ElementsAre(tagged("later")));
}

TEST_F(HttpClientTest, ACompletionMayDropTheRestAndSendAgain) {
    client.send({server.url("/echo"), "", [this](const HttpResponse&) {
                     // This completion goes on after dropping everything and uses what it
                     // captured, so the client has to keep it alive while it runs.
                     client.dropAll();
                     client.send(request("/echo", "again"));
                 }});
    client.send(request("/echo", "ended but dropped"));
    // The first round delivers one completion and discards the other, although its transfer had
    // ended. The request sent meanwhile comes in the second.
    settle();
    settle();
    EXPECT_THAT(responses, ElementsAre(tagged("again")));
}

TEST_F(HttpClientTest, FollowsRedirectsButNeverOffTheWeb) {
    const TempDir folder;
    const std::string file = "file://" + folder.write("secret", "secret").string();

    // %3F and %3D become ? and = on the server, so the target is /echo?text=here.
    EXPECT_EQ(fetch(server.url("/redirect?to=/echo%3Ftext%3Dhere")).body, "here");
    // The file exists, so a client that did open it would return its content. It is tried directly
    // and by way of a redirect.
    for (const std::string& url :
         {file, server.url("/redirect?to=" + file), server.url("/redirect?to=ftp://127.0.0.1:1/secret")}) {
        const HttpResponse response = fetch(url);
        EXPECT_EQ(response.error, "Unsupported protocol") << url;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, GivesUpOnAServerThatNeverFinishes) {
    EXPECT_THAT(fetch(server.url("/held"), {.transferTimeout = 50ms}).error, HasSubstr("Timeout"));
    EXPECT_THAT(fetch(server.url("/redirect")).error, HasSubstr("redirects"));

    const HttpResponse endless = fetch(server.url("/endless"), {.maxBodySize = 1000});
    EXPECT_THAT(endless.error, HasSubstr("too large"));
    // What had arrived before the limit is not handed on.
    EXPECT_EQ(endless.body, "");
}

TEST_F(HttpClientTest, RefusesASelfSignedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer is the subject itself, and the certificate's own key signs it below, so no known
    // authority stands behind it.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago until an hour from now, so that the dates give no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread thread = serve(impostor);
    EXPECT_THAT(fetch("https://127.0.0.1:" + std::to_string(port)).error, HasSubstr("peer certificate"));
    // Without this the thread's destructor would wait for ever.
    impostor.stop();
}

TEST_F(HttpClientTest, UsesAProxyForEverythingButLoopback) {
    // Names some other host, so that the exception for loopback has to come from the client and
    // not from the surroundings.
    const ScopedEnvironment exceptions("no_proxy", "example.invalid");
    const ScopedEnvironment proxy("http_proxy", server.url(""));

    // Asked as a proxy, the server sees a whole URL for a path and knows no such page.
    EXPECT_EQ(fetch("http://elsewhere.invalid/echo").status, 404);
    // Through the proxy this would be a 404 as well, so 200 means that the request went straight
    // to the server.
    EXPECT_EQ(fetch(server.url("/echo")).status, 200);
}

}  // namespace
}  // namespace engine
