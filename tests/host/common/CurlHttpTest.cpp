#include "host/common/CurlHttp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "host/headless/TemporaryFolder.h"
#include "host/standin/StandInServer.h"

namespace pellimo {
namespace {

using enum HttpResponse::Outcome;

/// The real client against the stand-in server.
class CurlHttpTest : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) {
        HttpResponse result;
        // The subscription turns false once the reply has been delivered, which ends the loop
        // below. The callback writes to a local, so it must not run after this method has
        // returned.
        const Subscription pending =
            http.send(std::move(request), [&](const auto& reply) { result = reply; });
        EXPECT_TRUE(pending);
        while (pending) http.poll(100);
        return result;
    }

    void serve(const std::string& path, const SiteReply& reply) {
        server.serve(path, [reply](const SiteRequest&) { return reply; });
    }

    TemporaryFolder folder;
    StandInServer server{folder.path()};
    const std::string site = "http://" + server.address();
    CurlHttp http;
};

TEST_F(CurlHttpTest, AFormAsLargeAsASaveArrivesByteForByte) {
    // Field reads from the address and from the form alike: key comes from the query, data from
    // the body.
    server.serve("/echo/*", [](const SiteRequest& request) {
        return SiteReply{request.field("key") + request.field("data")};
    });
    std::string data;
    // The conversion to char runs through all 256 byte values again and again, among them zero, &
    // and %, which a form has to escape.
    for (int i = 0; i < 300'000; ++i) data += char(i);
    const HttpResponse reply =
        fetch({site + "/echo/save.php?key=a%26b", HttpRequest::Method::Post, {{"data", data}}});
    EXPECT_EQ(reply.outcome, Complete);
    // A plain comparison, so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(reply.body == "a&b" + data);
}

TEST_F(CurlHttpTest, TellsTheOutcomesApart) {
    serve("/page", {"0123456789"});
    serve("/moved", SiteReply::redirect("/page"));
    serve("/loop", SiteReply::redirect("/loop"));
    serve("/to-file", SiteReply::redirect("file:///etc/passwd"));
    server.serve("/broken", [](const SiteRequest&) -> SiteReply { throw std::runtime_error("broken"); });
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody answers.
    const std::string closed = "http://" + StandInServer(folder.path()).address();

    const auto followed = [](const std::string& url) {
        return HttpRequest{.url = url, .followRedirects = true};
    };

    // The page has 10 bytes, so a limit of 10 lets it through and 9 does not. The status is kept
    // even where the outcome is an error: it is 0 only when no reply came at all. A redirect that
    // is not followed counts as a NetworkError, and one that is followed to a file address as a
    // SecurityError.
    const std::tuple<HttpRequest, HttpResponse::Outcome, int> cases[] = {
        {{.url = site + "/page", .replyLimit = 10}, Complete, 200},
        {{.url = site + "/page", .replyLimit = 9}, NetworkError, 200},
        {{site + "/page", HttpRequest::Method::Post}, Complete, 200},
        {{site + "/missing"}, NetworkError, 404},
        {{site + "/broken"}, NetworkError, 500},
        {{closed + "/page"}, NetworkError, 0},
        {{"file:///etc/passwd"}, SecurityError, 0},
        {{site + "/moved"}, NetworkError, 302},
        {{site + "/to-file"}, NetworkError, 302},
        {followed(site + "/moved"), Complete, 200},
        {followed(site + "/loop"), NetworkError, 302},
        {followed(site + "/to-file"), SecurityError, 302},
    };
    for (const auto& [request, outcome, status] : cases) {
        const HttpResponse reply = fetch(request);
        // The same address occurs with and without following, so the message tells the two apart.
        EXPECT_EQ(reply.outcome, outcome) << request.url << (request.followRedirects ? " followed" : "");
        EXPECT_EQ(reply.status, status) << request.url;
    }
    // The reply carries the address where the redirects ended, not the one that was asked for.
    EXPECT_EQ(fetch(followed(site + "/moved")).url, site + "/page");
}

TEST_F(CurlHttpTest, AFormThatIsSentElsewhereGoesNowhere) {
    StandInServer elsewhere(folder.path());
    std::atomic<int> reached = 0;
    elsewhere.watch([&](const SiteRequest&, const SiteReply&) { ++reached; });
    elsewhere.serve("/form", [](const SiteRequest&) { return SiteReply{"res_stat=ok"}; });
    // By the HTTP standard 307 and 308 ask for the form to be sent again unchanged, while after
    // the others clients commonly switch to GET. Neither may reach the other server.
    for (const int status : {301, 302, 303, 307, 308}) {
        serve("/form", {.status = status, .location = "http://" + elsewhere.address() + "/form"});
        const HttpResponse reply = fetch({site + "/form", HttpRequest::Method::Post, {{"key", "secret"}}});
        EXPECT_EQ(reply.outcome, NetworkError) << status;
        EXPECT_EQ(reply.body, "") << status;
    }
    EXPECT_EQ(reached, 0);
}

TEST_F(CurlHttpTest, ASilentServerBlocksNoPollAndDroppingTheRequestEndsIt) {
    std::atomic<bool> reached = false;
    std::promise<void> release;
    // The handler holds its reply back until the promise is fulfilled. A shared future can be
    // copied, so the handler can be too.
    server.serve("/slow", [&reached, released = release.get_future().share()](const SiteRequest&) {
        reached = true;
        released.wait();
        return SiteReply{};
    });
    Subscription pending = http.send({site + "/slow"}, [](const auto&) { ADD_FAILURE(); });
    while (!reached) http.poll(1);
    // Had this poll waited for the reply, the test would hang here, since the handler is released
    // only further down.
    http.poll();
    EXPECT_TRUE(http.busy());
    // The request is dropped before the server may answer, so the callback must not run even
    // though a reply then becomes possible.
    pending.reset();
    release.set_value();
    http.poll();
    EXPECT_FALSE(http.busy());
}

}  // namespace
}  // namespace pellimo
