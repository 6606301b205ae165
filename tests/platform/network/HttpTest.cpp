/*
 * Sends a table of requests to a loopback server, one at a time, and compares success, status and
 * text of each answer. The answer comes through a callback tied to the test object, and the
 * network is waited for before the next request goes out.
 */
#include "platform/network/Http.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using HttpTest = EngineTest;

TEST_F(HttpTest, EveryRequestGetsItsAnswerButNeverInsideTheCall) {
    const LoopbackServer server;
    const struct {
        HttpRequest request;
        bool success;
        int status;
        const char* text;
    } cases[] = {
        {{server.Url("/page")}, true, 200, "hello"},
        {{server.Url("/204"), HttpRequest::Method::Head}, true, 204, ""},
        {{server.Url("/404")}, false, 404, "hello"},
        {{.url = server.Url("/slow"), .timeoutSeconds = 0.1f}, false, 0, ""},
        {{.url = server.Url("/page"), .maxBytes = 3}, false, 200, ""},
        {{"file:///etc/hostname"}, false, 0, ""},
        {{""}, false, 0, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.request.url);
        std::optional<HttpResponse> response;
        Http::Send(expected.request, {this, [&](const HttpResponse& answer) { response = answer; }});
        // Also holds for an empty address, which could fail at once.
        EXPECT_FALSE(response);
        ASSERT_TRUE(LoopbackServer::AwaitNetwork([&] { return response.has_value(); }));
        EXPECT_EQ(response->success, expected.success) << response->error;
        EXPECT_EQ(response->status, expected.status);
        EXPECT_EQ(response->text, expected.text);
    }
}

} // namespace
