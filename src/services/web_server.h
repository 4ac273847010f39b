#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/http.h"
#include "platform/scene/routine.h"

/// What all requests to the game's web server have in common. While the game is offline its addresses are
/// empty, and a request to one fails at once.
namespace zorva::web_server {

/// The setting "server.paths.`name`", and the same below the server's address.
std::string Path(std::string_view name);
std::string Address(std::string_view name);
/// With a random query, so that no cache answers it.
std::string Uncached(const std::string& address);

HttpFields Headers();

/// A GET, or with a form a POST. The request lives as long as somebody holds it.
std::shared_ptr<const HttpCall> Send(std::string address, float timeoutSeconds, HttpFields form = {});
Routine Reply(std::shared_ptr<const HttpCall> call);

}  // namespace zorva::web_server
