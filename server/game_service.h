#pragma once

#include <filesystem>

#include "server/http_server.h"
#include "server/score_table.h"
#include "services/checksum.h"

namespace zorva::server {

struct ServiceConfig {
  std::filesystem::path scoresFile;
  /// Holds the settings text, the consent wording and the pages, each under its path on the server.
  std::filesystem::path filesFolder;
  ChecksumRule checksum;

  /// From the settings and the assets, which must be loaded.
  static ServiceConfig Default(const std::filesystem::path& dataFolder);
};

/// What the game's web server answers. It knows nothing of sockets, and may be called from many threads.
class GameService {
 public:
  /// Throws a `std::runtime_error` that says what in the configuration can't be used.
  explicit GameService(ServiceConfig config);

  /// Throws only when the score file fails.
  Response Handle(const Request& request);

 private:
  Response ServeFile(std::string_view path, std::string_view contentType) const;
  Response SaveScore(const Request& request);
  Response LoadScore(const Request& request);
  Response TopScores(const Request& request);

  ServiceConfig config_;
  ScoreTable scores_;
};

/// The service on a socket, from construction to destruction.
class GameServer {
 public:
  GameServer(ServiceConfig config, const std::string& host, int port)
      : service_(std::move(config)), http_(host, port, std::bind_front(&GameService::Handle, &service_)) {}

  int Port() const { return http_.Port(); }
  std::string Url() const { return http_.Url(); }

 private:
  GameService service_;
  HttpServer http_;
};

inline constexpr const char* kLoopback = "127.0.0.1";

}  // namespace zorva::server
