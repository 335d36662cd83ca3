#pragma once
// A tiny HTTP server on 127.0.0.1 for the title scene's tests: fixed bodies per path, on its own
// thread. A path mapped to nothing is answered 404; Silent() paths are read and never answered.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace chipmerge::testing {

class TitleTestServer {
 public:
  // path -> body, answered "200 OK".
  explicit TitleTestServer(std::map<std::string, std::string> bodies, std::set<std::string> silent = {})
      : bodies_(std::move(bodies)), silent_(std::move(silent)) {
    ::setenv("no_proxy", "127.0.0.1", 1);  // never through a proxy of the machine running the tests
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 16) != 0) {
      fd_ = -1;
      return;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~TitleTestServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : held_) ::close(fd);
    if (fd_ >= 0) ::close(fd_);
  }
  TitleTestServer(const TitleTestServer&) = delete;
  TitleTestServer& operator=(const TitleTestServer&) = delete;

  bool ok() const { return fd_ >= 0; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buf[2048];
      while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd c{client, POLLIN, 0};
        if (::poll(&c, 1, 1000) <= 0) break;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
      }
      const size_t start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      if (silent_.count(path)) {
        held_.push_back(client);
        continue;
      }
      const auto it = bodies_.find(path);
      const std::string status = it == bodies_.end() ? "404 Not Found" : "200 OK";
      const std::string body = it == bodies_.end() ? "not here" : it->second;
      const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
      ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      ::shutdown(client, SHUT_WR);
      ::close(client);
    }
  }

  std::map<std::string, std::string> bodies_;
  std::set<std::string> silent_;
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> held_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace chipmerge::testing
