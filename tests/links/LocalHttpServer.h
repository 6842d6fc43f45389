#pragma once

#include <sys/socket.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace quorbel {

// What the test server answers to one request.
struct HttpReply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  bool silent = false;  // read the request, never answer
};

struct RecordedRequest {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // names lower-cased
};

// A small HTTP/1.1 server on a loopback address and a free port, serving
// fixed replies on its own thread, one connection at a time, until destroyed.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(const std::string& address = "127.0.0.1");
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // `key` is "METHOD /target" or "/target" for every method; unknown targets get 404.
  void route(const std::string& key, HttpReply reply);
  std::string url(const std::string& target) const;
  std::vector<RecordedRequest> requests() const;
  int connectionCount() const { return connections_; }

 private:
  void serve();
  void answer(int connection);
  HttpReply replyFor(const RecordedRequest& request) const;

  std::string address_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<int> connections_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, HttpReply> routes_;
  std::vector<RecordedRequest> requests_;
  std::thread thread_;
};

// A 302 to `location`.
HttpReply redirectTo(const std::string& location);

// True when the address is the IPv4 address written as `text`.
bool isAddress(const sockaddr* address, socklen_t length, const char* text);

// The shipped destination rule, plus the test server's default address 127.0.0.1.
bool publicOrTestServer(const sockaddr* address, socklen_t length);

}  // namespace quorbel
