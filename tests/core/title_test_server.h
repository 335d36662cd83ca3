#pragma once
// A tiny HTTP server on 127.0.0.1 for the title scene's tests: fixed bodies per path. A path mapped to
// nothing is answered 404; Silent() paths are read and never answered.
#include <map>
#include <set>
#include <string>

#include "support/LocalHttpServer.h"

namespace chipmerge::testing {

class TitleTestServer {
 public:
  // path -> body, answered "200 OK".
  explicit TitleTestServer(std::map<std::string, std::string> bodies, std::set<std::string> silent = {})
      : bodies_(std::move(bodies)), silent_(std::move(silent)), server_([this](const std::string& request) {
          const std::string path = test_support::LocalHttpServer::PathOf(request);
          if (silent_.count(path)) return std::string();
          const auto it = bodies_.find(path);
          if (it == bodies_.end()) return test_support::LocalHttpServer::Response("404 Not Found", "", "not here");
          return test_support::LocalHttpServer::Response("200 OK", "Content-Type: text/plain\r\n", it->second);
        }) {}

  bool ok() const { return server_.ok(); }
  std::string Url(const std::string& path) const { return server_.Url(path); }

 private:
  std::map<std::string, std::string> bodies_;
  std::set<std::string> silent_;
  test_support::LocalHttpServer server_;  // last: it stops before the state its thread reads
};

}  // namespace chipmerge::testing
