/*
 * Runs NetworkMeetingLinkResolver against LocalHttpServer instances on loopback. It checks which
 * links resolve without any request, how redirect chains are followed, what each request carries,
 * and which destinations are never contacted. The fixture resolver uses publicOrTestServer as its
 * address rule, so it may reach the fixture server at 127.0.0.1. Tests read server.requests() and
 * connectionCount() afterwards to see what went over the wire.
 */
#include "LocalHttpServer.h"
#include "links/HttpProbe.h"
#include "links/NetworkMeetingLinkResolver.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Always holds a value; it is wrapped in an optional so it compares directly with what resolve()
// returns.
std::optional<QUrl> urlOf(const std::string& text) { return QUrl(QString::fromStdString(text)); }

class NetworkMeetingLinkResolverTest : public testing::Test {
 protected:
  std::optional<QUrl> resolve(const std::string& url) const { return resolver.resolve(*urlOf(url)); }

  LocalHttpServer server;
  NetworkMeetingLinkResolver resolver{4.0, publicOrTestServer};
};

TEST_F(NetworkMeetingLinkResolverTest, LinksThatAreOrCarryMeetingLinksNeedNoRequest) {
  int connections = 0;
  // The rule refuses every address and counts each call, so any attempt to connect would leave
  // connections above zero.
  const NetworkMeetingLinkResolver offline(4.0, [&connections](const sockaddr*, socklen_t) {
    ++connections;
    return false;
  });
  // Rows cover a direct meeting link returned unchanged, a wrapped one decoded once, one encoded
  // twice (%253A) and decoded twice, and non-web schemes that give nothing.
  const struct {
    const char* link;
    std::optional<const char*> resolved;
  } cases[] = {
      {"https://teams.microsoft.com/l/meetup-join/19%3ameeting",
       "https://teams.microsoft.com/l/meetup-join/19%3ameeting"},
      {"https://eu01.safelinks.protection.example.com/?url=https%3A%2F%2Fzoom.us%2Fj%2F123%3Fpwd%3Dx&data=1",
       "https://zoom.us/j/123?pwd=x"},
      {"https://tracker.example.com/c?id=1&Target=https%253A%252F%252Fmeet.google.com%252Fabc-defg-hij",
       "https://meet.google.com/abc-defg-hij"},
      {"ftp://zoom.us/j/1", std::nullopt},
      {"mailto:someone@zoom.us", std::nullopt},
  };
  for (const auto& entry : cases) {
    const std::optional<QUrl> expected = entry.resolved ? urlOf(*entry.resolved) : std::nullopt;
    EXPECT_EQ(offline.resolve(*urlOf(entry.link)), expected) << entry.link;
  }
  EXPECT_EQ(connections, 0);
}

TEST_F(NetworkMeetingLinkResolverTest, RedirectChainEndingAtMeetingLinkGivesFinalAddress) {
  // The cookie set on the first hop must not reappear on later requests, which the loop below
  // checks. The relative Location is resolved against the current address.
  server.route("/short", {301, {{"Location", "/hop"}, {"Set-Cookie", "session=secret"}}, {}, false});
  server.route("/hop", redirectTo(server.url("/landing/zoom.us/j/42")));
  server.route("/landing/zoom.us/j/42", {200, {}, "meeting", false});

  // The result is the final address itself, which counts as a meeting link because zoom.us/j/
  // appears in its path.
  EXPECT_EQ(resolve(server.url("/short")), urlOf(server.url("/landing/zoom.us/j/42")));
  const std::vector<RecordedRequest> requests = server.requests();
  // There is one HEAD per hop and no GET, since no HEAD was refused.
  ASSERT_EQ(requests.size(), 3u);
  for (const RecordedRequest& request : requests) {
    EXPECT_EQ(request.method, "HEAD");
    EXPECT_EQ(request.headers.at("user-agent"), "Quorbel/1.0");
    EXPECT_EQ(request.headers.at("cache-control"), "no-cache");
    EXPECT_FALSE(request.headers.contains("cookie"));
    EXPECT_FALSE(request.headers.contains("authorization"));
  }
}

TEST_F(NetworkMeetingLinkResolverTest, RedirectToWrappedMeetingLinkGivesInnerLink) {
  // The Location carries an encoded meeting link in its query, so the inner link is returned
  // instead of the landing address.
  server.route("/track", redirectTo("/landing?destination=https%3A%2F%2Fmeet.google.com%2Fabc-defg-hij"));
  server.route("/landing?destination=https%3A%2F%2Fmeet.google.com%2Fabc-defg-hij", {200, {}, {}, false});
  EXPECT_EQ(resolve(server.url("/track")), urlOf("https://meet.google.com/abc-defg-hij"));
}

TEST_F(NetworkMeetingLinkResolverTest, RefusedHeadIsRetriedAsOneByteGet) {
  // A refused HEAD (405) is repeated as a GET asking for one byte; both a partial 206 and a full
  // 200 count as an answer.
  server.route("HEAD /s", {405, {}, {}, false});
  server.route("GET /s", redirectTo("/room/webex.com/meet/ana"));
  server.route("/room/webex.com/meet/ana", {206, {{"Content-Range", "bytes 0-0/5"}}, "x", false});
  // A server that ignores the range still has its body left unread.
  server.route("HEAD /big", {405, {}, {}, false});
  server.route("GET /big", redirectTo("/room/whereby.com/team"));
  server.route("/room/whereby.com/team", {200, {}, std::string(4 * 1024 * 1024, 'x'), false});

  EXPECT_EQ(resolve(server.url("/s")), urlOf(server.url("/room/webex.com/meet/ana")));
  EXPECT_EQ(resolve(server.url("/big")), urlOf(server.url("/room/whereby.com/team")));
  const std::vector<RecordedRequest> requests = server.requests();
  // Each link makes three requests: HEAD, then GET on the same address, then GET on the next hop.
  // Twice that is six.
  ASSERT_EQ(requests.size(), 6u);
  EXPECT_EQ(requests[0].method, "HEAD");
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].headers.at("range"), "bytes=0-0");
  // After the fallback, the next hop goes straight to a ranged GET with no new HEAD.
  EXPECT_EQ(requests[2].headers.at("range"), "bytes=0-0");
}

TEST_F(NetworkMeetingLinkResolverTest, AddressesThatAreNoMeetingLinkOrFailGiveNothing) {
  server.route("/to-page", redirectTo("/page"));
  server.route("/page", {200, {}, "a page", false});
  server.route("/same", {200, {}, {}, false});
  server.route("/broken", {500, {}, {}, false});
  server.route("/dangling", redirectTo("/missing/zoom.us/j/1"));
  server.route("/no-location", {302, {}, {}, false});
  server.route("/loop", redirectTo("/loop"));

  for (const char* target : {"/to-page", "/same", "/broken", "/dangling", "/no-location", "/loop"})
    EXPECT_EQ(resolve(server.url(target)), std::nullopt) << target;
  // Only failed "HEAD" requests are retried, and a redirect loop stops after ten redirects.
  int loopRequests = 0;
  for (const RecordedRequest& request : server.requests()) loopRequests += request.target == "/loop";
  // Each pass makes eleven requests to /loop, the first plus ten redirects, and the HEAD pass is
  // followed by one GET pass.
  EXPECT_EQ(loopRequests, 2 * 11);
}

TEST_F(NetworkMeetingLinkResolverTest, ServerThatNeverAnswersTimesOut) {
  server.route("/silent", {200, {}, {}, true});
  // Both the HEAD and the GET retry go unanswered, so two requests are recorded and nothing
  // resolves.
  EXPECT_EQ(resolve(server.url("/silent")), std::nullopt);
  const std::vector<RecordedRequest> requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "HEAD");
  EXPECT_EQ(requests[1].method, "GET");
}

TEST_F(NetworkMeetingLinkResolverTest, OnlyWebLinksAreSpokenAlsoAfterRedirects) {
  // A listener where an FTP client would connect: it must never see one.
  LocalHttpServer ftpTarget;
  const std::string ftpAddress = "ftp://" + ftpTarget.url("/zoom.us/j/1").substr(7);
  server.route("/to-ftp", redirectTo(ftpAddress));
  server.route("/to-file", redirectTo("file:///etc/zoom.us/"));

  for (const char* target : {"/to-ftp", "/to-file"}) EXPECT_EQ(resolve(server.url(target)), std::nullopt) << target;
  // The probe called directly also refuses the scheme, not only the resolver.
  EXPECT_EQ(probeFinalAddress(*urlOf(ftpAddress), 4.0, publicOrTestServer), std::nullopt);
  EXPECT_EQ(ftpTarget.connectionCount(), 0);
}

TEST_F(NetworkMeetingLinkResolverTest, RedirectsCarryingCredentialsAreNotFollowed) {
  // Were they followed, the landing page would answer and make them a meeting link.
  server.route("/room/zoom.us/j/7", {200, {}, {}, false});
  // Leaves the host and port of the fixture server.
  const std::string authority = server.url("").substr(7);
  server.route("/to-credentials", redirectTo("http://ana:secret@" + authority + "/room/zoom.us/j/7"));
  // A scheme-relative Location with user info is refused just like the absolute one.
  server.route("/to-relative-credentials", redirectTo("//ana:secret@" + authority + "/room/zoom.us/j/7"));
  server.route("/to-user", redirectTo("http://ana@" + authority + "/room/zoom.us/j/7"));

  for (const char* target : {"/to-credentials", "/to-relative-credentials", "/to-user"})
    EXPECT_EQ(resolve(server.url(target)), std::nullopt) << target;
  // A link with credentials of its own is not requested at all.
  EXPECT_EQ(resolve("http://ana:secret@" + authority + "/x"), std::nullopt);
  // Neither the landing page nor /x is ever requested, and no request carries an Authorization
  // header.
  for (const RecordedRequest& request : server.requests()) {
    EXPECT_NE(request.target, "/room/zoom.us/j/7");
    EXPECT_NE(request.target, "/x");
    EXPECT_FALSE(request.headers.contains("authorization"));
  }
}

TEST_F(NetworkMeetingLinkResolverTest, ProxiesFromTheEnvironmentAreNotUsed) {
  LocalHttpServer proxy;
  const std::string proxyAddress = proxy.url("");
  const char* variables[] = {"http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"};
  // Points each proxy variable at a listener that counts its connections.
  for (const char* variable : variables) qputenv(variable, QByteArray::fromStdString(proxyAddress));
  server.route("/short", redirectTo("/room/zoom.us/j/8"));
  server.route("/room/zoom.us/j/8", {200, {}, {}, false});

  // A name that resolves nowhere reaches a proxy only, and a proxy would hide
  // the real destination from the address rule.
  EXPECT_EQ(resolve("http://meeting.invalid/go"), std::nullopt);
  EXPECT_EQ(resolve(server.url("/short")), urlOf(server.url("/room/zoom.us/j/8")));
  // The checks above use EXPECT rather than ASSERT, so the variables are always unset before the
  // count is read.
  for (const char* variable : variables) qunsetenv(variable);
  EXPECT_EQ(proxy.connectionCount(), 0);
}

TEST_F(NetworkMeetingLinkResolverTest, ShippedRuleReachesNoLoopbackAddress) {
  LocalHttpServer other("127.0.0.2");
  other.route("/room/zoom.us/j/5", {200, {}, {}, false});
  server.route("/elsewhere", redirectTo(other.url("/room/zoom.us/j/5")));

  EXPECT_EQ(resolve(server.url("/elsewhere")), std::nullopt);
  EXPECT_EQ(other.connectionCount(), 0);

  const NetworkMeetingLinkResolver shipped(4.0);
  EXPECT_EQ(shipped.resolve(*urlOf(other.url("/room"))), std::nullopt);
  EXPECT_EQ(other.connectionCount(), 0);

  // The same redirect is followed where loopback is allowed, so the rule is what stopped it.
  const NetworkMeetingLinkResolver anyLoopback(4.0, [](const sockaddr* address, socklen_t length) {
    return isAddress(address, length, "127.0.0.1") || isAddress(address, length, "127.0.0.2");
  });
  EXPECT_EQ(anyLoopback.resolve(*urlOf(server.url("/elsewhere"))), urlOf(other.url("/room/zoom.us/j/5")));
  EXPECT_EQ(other.connectionCount(), 1);
}

}  // namespace
}  // namespace quorbel
