#pragma once

#include <map>
#include <mutex>

#include "platform/url_opener.h"
#include "server/game_service.h"
#include "support/tower_test.h"

namespace zorva {

/// Notes the addresses in place of opening them.
class RecordingOpener : public UrlOpener {
 public:
  std::vector<std::string> opened;

 private:
  bool Launch(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

/// The whole game, talking over loopback to a server that answers what the test tells it to.
class OnlineTest : public TowerTest {
 protected:
  OnlineTest() { server = listener_.Url(); }

  /// Every other path is not found.
  void Serve(const std::string& path, std::string body) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(body);
  }
  /// The bodies of the requests for that path so far.
  std::vector<std::string> Requests(const std::string& path) {
    std::vector<std::string> bodies;
    for (const server::Request& request : Received()) {
      if (request.path == path) bodies.push_back(request.body);
    }
    return bodies;
  }
  /// Every request so far, whole, in the order of arrival.
  std::vector<server::Request> Received() {
    const std::scoped_lock lock(mutex_);
    return received_;
  }

 private:
  server::Response Answer(const server::Request& request) {
    const std::scoped_lock lock(mutex_);
    received_.push_back(request);
    const auto found = answers_.find(request.path);
    return found == answers_.end() ? server::Response::Error(404, "None")
                                   : server::Response{.body = found->second};
  }

  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<server::Request> received_;
  server::HttpServer listener_{server::kLoopback, 0, [this](const auto& request) { return Answer(request); }};
};

}  // namespace zorva
