// The SDL_ttf font with the Debian font packages: every script the game shows has glyphs, lines
// draw with visible coverage, and missing font files fall back without a crash.
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

float CoveredFraction(const eng::Texture& t) {
  int covered = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) covered += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
  }
  return static_cast<float>(covered) / static_cast<float>(t.width() * t.height());
}

TEST(SdlFont, DrawsLatinChineseCyrillicAndJapaneseLines) {
  eng::Runtime runtime;
  auto font = eng::SdlFont::Create();
  ASSERT_NE(font, nullptr) << "fonts-comfortaa / fonts-wqy-microhei / fonts-dejavu-core missing";
  EXPECT_NE(font->faces(eng::FontStyle::Normal).front().find("Comfortaa"), std::string::npos);
  for (const char* text : {"经营第3日", "Day 3", "День 3", "3日目", "Tap me"}) {
    SCOPED_TRACE(text);
    for (char32_t cp : eng::utf8::Decode(text)) EXPECT_TRUE(font->HasGlyph(cp, eng::FontStyle::Normal)) << std::hex << static_cast<std::uint32_t>(cp);
    const float width = font->MeasureWidth(text, 32, eng::FontStyle::Normal);
    EXPECT_GT(width, 32.0f);
    auto tex = font->RenderLine(text, 32, eng::FontStyle::Bold);
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->height(), font->Metrics(32, eng::FontStyle::Bold).lineHeight);
    const float covered = CoveredFraction(*tex);
    EXPECT_GT(covered, 0.05f);
    EXPECT_LT(covered, 0.8f);
    EXPECT_EQ(tex->GetPixel(tex->width() / 2, 0).r, 1.0f);  // white, tinted later
  }
  // Chinese characters are wider than Latin ones, as the layout expects.
  EXPECT_GT(font->MeasureWidth("经", 32, eng::FontStyle::Normal), font->MeasureWidth("a", 32, eng::FontStyle::Normal));
}

TEST(SdlFont, WrapsWithRealMetricsInsideTheWidth) {
  eng::Runtime runtime;
  auto font = eng::SdlFont::Create();
  ASSERT_NE(font, nullptr);
  eng::TextLayoutSettings s;
  s.pixelSize = 30;
  s.maxWidth = 200;
  const auto r = eng::LayoutText(*font, "The customer would like pastel blue nails today", s);
  EXPECT_GT(r.lines.size(), 2u);
  for (const auto& l : r.lines) EXPECT_LE(l.width, 200.0f) << l.text;
}

TEST(SdlFont, MissingFilesAreReportedAndTheRestIsUsed) {
  eng::Runtime runtime;
  auto font = eng::SdlFont::Create({"/nonexistent/Nope.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, {});
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(runtime.memoryLog().Contains(eng::LogLevel::Error, "/nonexistent/Nope.ttf"));
  EXPECT_EQ(font->faces(eng::FontStyle::Bold).size(), 1u);  // bold falls back to the regular faces
  EXPECT_NE(font->RenderLine("Day 3", 20, eng::FontStyle::Bold), nullptr);

  EXPECT_EQ(eng::SdlFont::Create({"/nonexistent/Nope.ttf"}, {}), nullptr);
  EXPECT_TRUE(runtime.memoryLog().Contains(eng::LogLevel::Error, "No font file"));
}

TEST(SdlFont, InstalledFontServesTheUiAndResettingRestoresTheMetricFont) {
  eng::Runtime runtime;
  auto font = eng::SdlFont::Create();
  ASSERT_NE(font, nullptr);
  const auto before = eng::Fonts::generation();
  eng::Fonts::Set(font);
  EXPECT_EQ(&eng::Fonts::Get(), font.get());
  EXPECT_GT(eng::Fonts::generation(), before);
  auto a = eng::Fonts::RenderLine("经营第3日", 40, eng::FontStyle::Normal);
  auto b = eng::Fonts::RenderLine("经营第3日", 40, eng::FontStyle::Normal);
  EXPECT_EQ(a, b);  // drawn once
  eng::Fonts::Set(nullptr);
  EXPECT_EQ(eng::Fonts::Get().name(), "metric");
}

}  // namespace

#include "UiTestKit.h"
#include "content/ui/UiKit.h"

namespace {

class SdlLabelPicture : public uitest::UiTest {
 protected:
  ~SdlLabelPicture() override { eng::Fonts::Set(nullptr); }
};

// A Latin and a Chinese caption with the real fonts, drawn in software: the labels have ink
// where the layout puts them. Writes build/ui_labels_sdl.png.
TEST_F(SdlLabelPicture, LabelsDrawWithTheRealFonts) {
  auto font = eng::SdlFont::Create();
  ASSERT_NE(font, nullptr);
  eng::Fonts::Set(font);
  canvas->SetActive(false);
  eng::GameObject* labels = ui::Canvas(runtime.scene(), "Labels");
  ui::Label(labels, "Latin", "Nail Salon", 90, ui::palette::kPlum, {{0.5f, 1.0f}, {900, 120}, {0, -300}}, true);
  // Centred on y 410 of the 1920-high canvas: row 205 from the top of the 540x960 picture.
  ui::Label(labels, "Chinese", "美甲沙龙", 90, ui::palette::kPlum, {{0.5f, 1.0f}, {600, 120}, {0, -410}}, true);
  SetScreen(540, 960);
  eng::UiDrawList list;
  ui.CollectDrawList(list);
  const uitest::SoftImage img = uitest::Rasterize(list, 540, 960, eng::mathf::Rgb(250, 236, 240));
  EXPECT_TRUE(img.WritePng(std::filesystem::path(NAILSALON_BINARY_DIR) / "ui_labels_sdl.png"));
  // Ink of the Chinese line: its row (y 960 - 205) holds dark pixels across its middle.
  int ink = 0;
  for (int x = 200; x < 340; ++x) ink += img.At(x, 960 - 205).r < 0.75f ? 1 : 0;
  EXPECT_GT(ink, 10);
}

}  // namespace

namespace {

// Replacing the installed font with a fresh one (a new run, a test, a settings change) must not
// close the fresh one's faces.
TEST(SdlFont, ReplacingAFontKeepsTheNewOneWorking) {
  auto first = eng::SdlFont::Create();
  ASSERT_TRUE(first);
  eng::Fonts::Set(first);
  first.reset();
  auto second = eng::SdlFont::Create();
  ASSERT_TRUE(second);
  eng::Fonts::Set(second);  // the first one is freed here
  EXPECT_GT(second->MeasureWidth("Buy", 7, eng::FontStyle::Bold), 0.0f);
  EXPECT_GT(second->MeasureWidth("经营第3日", 20, eng::FontStyle::Normal), 0.0f);
  eng::Fonts::Set(nullptr);
}

}  // namespace
