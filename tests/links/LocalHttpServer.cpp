/*
 * Runs a small HTTP server on a loopback address for tests, answering from a table of canned
 * replies on one background thread. The constructor binds and listens, then starts serve, which
 * takes one connection at a time. For each, it reads the request head, records it, writes the
 * reply routed for "METHOD target" or for the target alone (404 otherwise), and closes the
 * connection. routes_ and requests_ are shared with the test thread under mutex_. stopping_, set
 * by the destructor, makes the accept and read loops return after at most one more 20 ms poll.
 */
#include "LocalHttpServer.h"

#include "links/DestinationAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace quorbel {

namespace {

// Each poll waits this long, so the loops notice stopping_ soon after the destructor sets it.
constexpr int pollMilliseconds = 20;
// Once the head reaches 64 KiB, reading stops and whatever arrived is parsed as it is.
constexpr std::size_t maximumRequestHead = 64 * 1024;

bool readable(int descriptor) {
  pollfd entry{descriptor, POLLIN, 0};
  // True only when data or a connection is waiting. A timeout or a poll error gives false, and the
  // caller polls again.
  return poll(&entry, 1, pollMilliseconds) > 0;
}

std::string lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The first line gives the method and the target. Each later line with a colon becomes a header,
// with its name lower-cased and leading spaces removed from its value; a later duplicate replaces
// an earlier one. Lines without a colon, such as the blank line ending the head, are skipped.
RecordedRequest parseHead(const std::string& head) {
  RecordedRequest request;
  std::istringstream lines(head);
  std::string line;
  std::getline(lines, line);
  std::istringstream requestLine(line);
  requestLine >> request.method >> request.target;
  while (std::getline(lines, line)) {
    // getline leaves the \r of each CRLF line ending, so it is removed here before the split.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string value = line.substr(colon + 1);
    value.erase(0, value.find_first_not_of(' '));
    request.headers[lowered(line.substr(0, colon))] = value;
  }
  return request;
}

void sendAll(int descriptor, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL stops a client that has closed from raising SIGPIPE. A failed or zero-length
    // send abandons the rest of the data.
    const ssize_t written = send(descriptor, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (written <= 0) return;
    sent += static_cast<std::size_t>(written);
  }
}

}  // namespace

HttpReply redirectTo(const std::string& location) { return {302, {{"Location", location}}, "moved elsewhere", false}; }

// Compares only IPv4 addresses of full sockaddr_in length with the dotted text. Any other family
// or a shorter length gives false.
bool isAddress(const sockaddr* address, socklen_t length, const char* text) {
  if (address->sa_family != AF_INET || length < sizeof(sockaddr_in)) return false;
  in_addr wanted{};
  inet_pton(AF_INET, text, &wanted);
  return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr == wanted.s_addr;
}

bool publicOrTestServer(const sockaddr* address, socklen_t length) {
  return isPublicAddress(address, length) || isAddress(address, length, "127.0.0.1");
}

LocalHttpServer::LocalHttpServer(const std::string& address) : address_(address) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  // Only a 127.x.x.x address is accepted, checked by its top octet in host order, so the listener
  // is bound to loopback.
  if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 || (ntohl(local.sin_addr.s_addr) >> 24) != 127)
    throw std::invalid_argument("the test server listens on loopback only");
  // The zeroed port lets the system pick a free port. At most 8 pending connections wait in the
  // queue.
  if (bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || listen(listener_, 8) != 0)
    throw std::runtime_error("cannot listen on " + address);
  socklen_t length = sizeof local;
  // getsockname reads back the port the system chose, and url() builds links with it.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&local), &length);
  port_ = ntohs(local.sin_port);
  // The thread starts last, once listener_ and port_ are set, because serve uses them.
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  // Setting stopping_ lets serve leave its loop within one poll, so join returns. The listener is
  // closed only after the thread has stopped using it.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

void LocalHttpServer::route(const std::string& key, HttpReply reply) {
  const std::lock_guard lock(mutex_);
  // A later route for the same key replaces the earlier reply.
  routes_[key] = std::move(reply);
}

std::string LocalHttpServer::url(const std::string& target) const {
  return "http://" + address_ + ":" + std::to_string(port_) + target;
}

std::vector<RecordedRequest> LocalHttpServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::serve() {
  while (!stopping_) {
    if (!readable(listener_)) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // Counts every accepted connection, including those whose request is never read whole.
    ++connections_;
    answer(connection);
    close(connection);
  }
}

void LocalHttpServer::answer(int connection) {
  std::string head;
  // Reads until the blank line ending the head, the size cap, or stopping_. A closed or failing
  // connection returns without recording anything.
  while (!stopping_ && head.find("\r\n\r\n") == std::string::npos && head.size() < maximumRequestHead) {
    if (!readable(connection)) continue;
    char buffer[4096];
    const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
    if (received <= 0) return;
    head.append(buffer, static_cast<std::size_t>(received));
  }
  if (stopping_) return;
  // The request is recorded before the reply is chosen, so silent and unrouted requests also show
  // in requests().
  const RecordedRequest request = parseHead(head);
  {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }
  const HttpReply reply = replyFor(request);
  if (reply.silent) {
    // Hold the connection until the client gives up.
    char buffer[256];
    while (!stopping_)
      if (readable(connection) && recv(connection, buffer, sizeof buffer, 0) <= 0) return;
    return;
  }
  std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
  for (const auto& [name, value] : reply.headers) response += name + ": " + value + "\r\n";
  // Content-Length gives the body size even for HEAD, where the body itself is left out.
  // Connection: close marks the single reply as the last on this connection.
  response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
  if (request.method != "HEAD") response += reply.body;
  sendAll(connection, response);
}

HttpReply LocalHttpServer::replyFor(const RecordedRequest& request) const {
  const std::lock_guard lock(mutex_);
  // A route for the method and target wins over one for the target alone, so "HEAD /invite" is
  // looked up before "/invite".
  for (const std::string& key : {request.method + " " + request.target, request.target})
    if (const auto found = routes_.find(key); found != routes_.end()) return found->second;
  return {404, {}, "not here", false};
}

}  // namespace quorbel
