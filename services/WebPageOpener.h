#pragma once
// Opens a web page of the game (privacy policy, user agreement, more games) in the system
// browser. Only absolute http(s) addresses without spaces or control characters are passed on;
// the address goes to the browser as one argument, never through a shell.
#include <string>
#include <string_view>

class WebPageOpener {
 public:
  // True when the address was handed to the runtime's browser hook. `what` names the page in
  // the log ("privacy policy").
  static bool Open(std::string_view url, std::string_view what);
  static bool IsWebAddress(std::string_view url);
};
