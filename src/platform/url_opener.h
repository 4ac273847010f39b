#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/replaceable.h"

namespace zorva {

/// Hands an address to whichever app the system has for it, without a shell. On a virtual clock the desktop's
/// opener only logs the address.
class UrlOpener : public Replaceable<UrlOpener> {
 public:
  static std::unique_ptr<UrlOpener> MakeDefault();

  /// Takes web, mail and store addresses. Anything else is logged and refused.
  static bool Open(std::string_view url);
  /// For a file that the game itself has written.
  static bool OpenFile(const std::filesystem::path& file);

 private:
  virtual bool Launch(const std::string& url) = 0;
};

}  // namespace zorva
