#pragma once
// Opens a web page of the game (privacy policy, user agreement, more games) in the system
// browser. Only absolute http(s) addresses without spaces or control characters are passed on,
// or a page the game ships: a path under "Pages/" of the game's data ("Pages/terms-of-use.html")
// naming an existing .html file there, opened from its file. The address goes to the browser as
// one argument, never through a shell.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class WebPageOpener {
 public:
  // True when the address was handed to the runtime's browser hook. `what` names the page in
  // the log ("privacy policy").
  static bool Open(std::string_view url, std::string_view what);
  static bool IsWebAddress(std::string_view url);
  // The file:// address of a shipped page, or none when `page` is not one.
  static std::optional<std::string> ShippedPageAddress(std::string_view page,
                                                       const std::filesystem::path& dataFolder);
};
