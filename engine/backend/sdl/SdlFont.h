#pragma once
// Text drawn with SDL_ttf (FreeType). A friendly rounded Latin face (Comfortaa) comes first;
// each character it lacks falls back to WenQuanYi Micro Hei (Chinese, Japanese) and then to
// DejaVu Sans (everything else), so mixed lines like "经营第3日" or "3日目" render in one line.
// Font files come from Debian's font packages; a missing one is reported once and skipped.
//
// The app installs it once:  eng::Fonts::Set(eng::SdlFont::Create());
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/FontBackend.h"

namespace eng {

class SdlFont : public FontBackend {
 public:
  // The fonts of this machine. Null (after an error line) when no font file can be opened:
  // the UI then keeps its metric font.
  static std::shared_ptr<SdlFont> Create();
  // Given faces, in fallback order, for the normal and the bold style.
  static std::shared_ptr<SdlFont> Create(const std::vector<std::string>& regular, const std::vector<std::string>& bold);
  ~SdlFont() override;
  SdlFont(const SdlFont&) = delete;
  SdlFont& operator=(const SdlFont&) = delete;

  std::string name() const override;
  FontMetrics Metrics(int pixelSize, FontStyle style) override;
  float MeasureWidth(std::string_view utf8, int pixelSize, FontStyle style) override;
  std::shared_ptr<Texture> RenderLine(std::string_view utf8, int pixelSize, FontStyle style) override;

  // Whether one of the faces of the style has a glyph for the character.
  bool HasGlyph(char32_t codepoint, FontStyle style);
  // Paths of the faces in use, in fallback order.
  std::vector<std::string> faces(FontStyle style) const;

 private:
  struct Impl;
  explicit SdlFont(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
