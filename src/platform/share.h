#pragma once

#include <string>
#include <string_view>

#include "platform/replaceable.h"

namespace zorva {

/// A file and a few words, for another app to send.
struct ShareIntent {
  static constexpr std::string_view kFileScheme = "file://";

  /// `kFileScheme` and the file's path.
  std::string stream;
  std::string text;
  std::string subject;
  std::string type;
};

/// The system's way of sharing. A desktop puts the text on the clipboard and opens the file.
class Share : public Replaceable<Share> {
 public:
  static std::unique_ptr<Share> MakeDefault();

  virtual void Send(const ShareIntent& intent) = 0;
};

}  // namespace zorva
