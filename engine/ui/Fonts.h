#pragma once
// The font the UI draws text with, for the whole process (fonts are a resource of the machine,
// like the window). The metric font serves until the app installs a real one:
//   eng::Fonts::Set(eng::SdlFont::Create());
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/FontBackend.h"

namespace eng {

class Fonts {
 public:
  // Null puts the metric font back.
  static void Set(std::shared_ptr<FontBackend> backend);
  static FontBackend& Get();
  // Changes whenever the font changes, so laid-out texts know to lay out again.
  static std::uint64_t generation();
  // The line drawn with the current font, from the cache when drawn before.
  static std::shared_ptr<Texture> RenderLine(std::string_view text, int pixelSize, FontStyle style);
  static void ClearCache();
};

}  // namespace eng
