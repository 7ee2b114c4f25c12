/*
 * Builds the picture shown at start: a generated gradient, a bottle made of rounded panels, and
 * two localised labels. The process services are started first, then the canvas and its contents,
 * and the SplashScreen component is added at the end. The artwork here is made in code, from a
 * small texture and UI shapes.
 */
#include "content/scenes/SplashSceneBuilder.h"

#include <memory>

#include "content/scenes/ProcessServices.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/SplashScreen.h"

using namespace ui::palette;

namespace {

// A soft pink-to-lavender wash from top to bottom.
std::shared_ptr<eng::Sprite> GradientSprite() {
  // Four pixels of width are enough, since the colour changes only with height and the image is
  // stretched.
  auto tex = std::make_shared<eng::Texture>(4, 256);
  const eng::Color top = eng::mathf::Rgb(255, 214, 226);
  const eng::Color bottom = eng::mathf::Rgb(214, 196, 240);
  // Row 0 is the bottom of the picture: y = 0 gives the lavender, y = 255 exactly the pink, and y
  // = 51 a fifth of the way between them.
  for (int y = 0; y < 256; ++y) {
    const eng::Color c = eng::mathf::Lerp(bottom, top, y / 255.0f);
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, c);
  }
  tex->mipmaps = false;
  return std::make_shared<eng::Sprite>(tex);
}

// A little polish bottle drawn with the UI shapes.
void PolishBottle(eng::GameObject* parent, glm::vec2 at) {
  // Each part is placed relative to `at`, so the bottle moves as one piece: with (0, 150) the cap
  // is placed at (0, 320). The parts ignore touches.
  eng::GameObject* bottle = ui::Stretched(parent, "PolishBottle");
  ui::Panel(bottle, "Cap", {{0.5f, 0.5f}, {90, 170}, at + glm::vec2(0, 170)}, kPlum, 30.0f)->raycastTarget = false;
  ui::Panel(bottle, "Neck", {{0.5f, 0.5f}, {120, 40}, at + glm::vec2(0, 75)}, kLavender, 12.0f)->raycastTarget = false;
  ui::Panel(bottle, "Glass", {{0.5f, 0.5f}, {260, 240}, at + glm::vec2(0, -80)}, kPink, 80.0f)->raycastTarget = false;
  ui::Panel(bottle, "Shine", {{0.5f, 0.5f}, {40, 150}, at + glm::vec2(-70, -60)}, eng::mathf::Rgb(255, 255, 255, 150),
            20.0f)
      ->raycastTarget = false;
}

}  // namespace

void BuildSplashScene(eng::Scene& scene) {
  // Has to precede the labels below, so that the localisation manager's object exists when they
  // are made.
  BuildProcessServices(scene);
  eng::GameObject* canvas = ui::Canvas(scene, "SplashCanvas", 100);
  eng::GameObject* picture = ui::Stretched(canvas, "SplashPicture");
  auto* wash = picture->AddComponent<eng::Image>();
  wash->sprite = GradientSprite();
  PolishBottle(picture, {0, 150});
  ui::LocalizedLabel(picture, "Title", "game_title", 130, kPlum, {{0.5f, 0.5f}, {1000, 200}, {0, -300}}, true);
  ui::LocalizedLabel(picture, "Loading", "loading", 56, kLavender, {{0.5f, 0.0f}, {800, 100}, {0, 220}});
  scene.CreateObject("SplashScreen")->AddComponent<SplashScreen>();
}
