// The hub's pictures drawn by code: every path the screens load answers a picture, each nail
// shape and each powder looks different, and an unknown name loads as nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/GameContent.h"
#include "content/hub/HubPictures.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Sprite.h"
#include "hub/HubUi.h"
#include "progress/Config.h"
#include "progress/ItemPictures.h"

namespace {

eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// A short fingerprint of a picture: its pixels sampled on a coarse grid.
std::string Fingerprint(const eng::Texture& t) {
  std::string f;
  for (int y = 4; y < t.height(); y += 16) {
    for (int x = 4; x < t.width(); x += 16) {
      eng::Color c = t.GetPixel(x, y);
      f += std::to_string(static_cast<int>(c.r * 15)) + std::to_string(static_cast<int>(c.a * 3));
    }
  }
  return f;
}

void ExpectPicture(const std::shared_ptr<eng::Sprite>& sprite, const std::string& path) {
  ASSERT_NE(sprite, nullptr) << path;
  const eng::Texture& t = *sprite->texture;
  EXPECT_EQ(t.GetPixel(0, 0).a, 0.0f) << path << ": the corner is see-through";
  EXPECT_GT(t.GetPixel(t.width() / 2, t.height() / 2).a, 0.99f) << path << ": the middle is solid";
}

TEST(HubPictures, EveryNailShapeAndPowderHasItsOwnPicture) {
  eng::Runtime rt(Quiet());
  InstallGameContent(rt);
  std::set<std::string> requests, shapes, tins;
  for (int i = 0; i < NAIL_SHAPE_COUNT; ++i) {
    const auto value = static_cast<NailShape>(i);
    std::string name = ToString(value);
    auto request = rt.assets().Load<eng::Sprite>(item_pictures::RequestNail(value));
    auto shape = rt.assets().Load<eng::Sprite>(item_pictures::NailShapeImage(value));
    ExpectPicture(request, name);
    ExpectPicture(shape, name);
    if (request) requests.insert(Fingerprint(*request->texture));
    if (shape) shapes.insert(Fingerprint(*shape->texture));
  }
  for (int i = 0; i < POWDER_COUNT; ++i) {
    const auto powder = static_cast<Powder>(i);
    std::string name = ToString(powder);
    auto tin = rt.assets().Load<eng::Sprite>(item_pictures::PowderTin(powder));
    ExpectPicture(tin, name);
    if (tin) tins.insert(Fingerprint(*tin->texture));
  }
  EXPECT_EQ(requests.size(), 7u);
  EXPECT_EQ(shapes.size(), 7u);
  EXPECT_EQ(tins.size(), 13u);
}

TEST(HubPictures, AnUnknownNameLoadsAsNothing) {
  eng::Runtime rt(Quiet());
  InstallGameContent(rt);
  EXPECT_EQ(rt.assets().Load<eng::Sprite>(std::string(item_pictures::kPowderTins) + "Glitter_Unicorn"), nullptr);
  EXPECT_EQ(rt.assets().Load<eng::Sprite>(std::string(item_pictures::kNailShapeImages) + "oval"), nullptr);
}

// The tin shows the powder's own colours: its top colour near the top of the jar.
TEST(HubPictures, ATinIsFilledWithItsPowdersColours) {
  auto [topHex, bottomHex] = Config::ReturnPowderHexColors(Powder::Midnight_Blue);
  (void)bottomHex;
  auto tin = MakePowderTinSprite(Powder::Midnight_Blue);
  eng::Color c = tin->texture->GetPixel(128, 168);  // middle of the jar, just under the lid
  int r = std::stoi(std::string(topHex.substr(1, 2)), nullptr, 16);
  int b = std::stoi(std::string(topHex.substr(5, 2)), nullptr, 16);
  EXPECT_NEAR(c.r * 255, r, 30);
  EXPECT_NEAR(c.b * 255, b, 30);
  // A sheet of every picture, for a look by eye.
  eng::Texture sheet(7 * 176, 2 * 256 + 256, {1, 1, 1, 1});
  auto paste = [&sheet](const eng::Texture& t, int ox, int oy) {
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width() && ox + x < sheet.width(); ++x) {
        eng::Color p = t.GetPixel(x, y);
        eng::Color d = sheet.GetPixel(ox + x, oy + y);
        sheet.SetPixel(ox + x, oy + y, d * (1.0f - p.a) + p * p.a);
      }
  };
  for (int i = 0; i < 7; ++i) {
    paste(*MakeRequestNailSprite(static_cast<NailShape>(i))->texture, i * 176, 512);
    paste(*MakeNailShapeSprite(static_cast<NailShape>(i))->texture, i * 176, 256);
  }
  for (int i = 0; i < 13; ++i) {
    auto small = MakePowderTinSprite(static_cast<Powder>(i));
    paste(*small->texture, (i % 7) * 176 - 40, 0);
    if (i == 6) break;  // one row of tins is enough to judge the drawing
  }
  EXPECT_TRUE(eng::ImageFile::WritePng(sheet, std::filesystem::path(NAILSALON_BINARY_DIR) / "hub_pictures.png", true));
}

}  // namespace
