/*
 * Checks an address and hands it to the runtime's browser hook. Open tests for an empty address,
 * then for a valid one, then for a hook, and each refusal logs its own reason and returns false.
 */
#include "services/WebPageOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The cast is needed because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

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
  if (!IsWebAddress(url)) {
    eng::Debug::LogError("Web page: refusing to open the " + page + ": \"" + std::string(url) + "\" is not an http(s) address");
    return false;
  }
  auto& runtime = eng::Runtime::Current();
  if (!runtime.openUrl) {
    eng::Debug::LogWarning("Web page: no browser available to open the " + page + " (" + std::string(url) + ")");
    return false;
  }
  eng::Debug::Log("Web page: opening the " + page + " " + std::string(url));
  runtime.openUrl(std::string(url));
  return true;
}
