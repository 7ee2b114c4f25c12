#pragma once
// The desktop's browser: runs "xdg-open <url>" as a detached process with the address as its
// single argument (no shell). The window backend installs it as Runtime::openUrl.
#include <string>

class SystemBrowser {
 public:
  // False (after a log line) when the process could not be started.
  static bool Open(const std::string& url);
};
