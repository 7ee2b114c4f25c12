#include "services/WebPageOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/ServicesSettings.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The cast is needed because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

constexpr std::string_view kPagesFolder = "Pages";

// A path as a file URL: every byte but unreserved ones and '/' percent-encoded.
std::string FileUrl(const std::filesystem::path& file) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

}  // namespace

std::optional<std::string> WebPageOpener::ShippedPageAddress(std::string_view page,
                                                              const std::filesystem::path& dataFolder) {
  const std::filesystem::path relative(page);
  if (page.empty() || relative.is_absolute() || relative.extension() != ".html") return std::nullopt;
  auto part = relative.begin();
  if (part == relative.end() || *part != kPagesFolder) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder / kPagesFolder, ec), ec);
  const std::filesystem::path file = std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder / relative, ec), ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  // Nothing outside the pages folder, whatever "..", links or odd names the setting holds.
  const auto [folderEnd, fileAt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  if (folderEnd != folder.end() || fileAt == file.end()) return std::nullopt;
  return FileUrl(file);
}

bool WebPageOpener::IsWebAddress(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
  else return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  if (url.size() > 2048) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and be taken for a control
    // character; unsigned, it is 195 and passes.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool WebPageOpener::Open(std::string_view url, std::string_view what) {
  const std::string page(what);
  if (url.empty()) {
    eng::Debug::LogWarning("Web page: no address set for the " + page);
    return false;
  }
  std::string address(url);
  if (!IsWebAddress(url)) {
    std::optional<std::string> shipped = ShippedPageAddress(url, ServicesSettings::DataFolder());
    if (!shipped) {
      eng::Debug::LogError("Web page: refusing to open the " + page + ": \"" + address +
                           "\" is neither an http(s) address nor a page of the game");
      return false;
    }
    address = *shipped;
  }
  auto& runtime = eng::Runtime::Current();
  if (!runtime.openUrl) {
    eng::Debug::LogWarning("Web page: no browser available to open the " + page + " (" + address + ")");
    return false;
  }
  eng::Debug::Log("Web page: opening the " + page + " " + address);
  runtime.openUrl(address);
  return true;
}
