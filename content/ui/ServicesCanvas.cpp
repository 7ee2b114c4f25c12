#include "content/ui/ServicesCanvas.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/DNVelaManager.h"
#include "services/LocalAdOverlayView.h"

using namespace ui::palette;

namespace {

const glm::vec2 kCenter{0.5f, 0.5f};

void BuildAdPlayer(eng::GameObject* canvas) {
  eng::GameObject* panel = ui::Stretched(canvas, "AdPlayer");
  panel->AddComponent<eng::Image>()->color = eng::mathf::Rgb(58, 36, 70, 235);  // takes every touch
  auto* view = canvas->AddComponent<LocalAdOverlayView>();
  view->panel = panel;

  eng::Image* card = ui::Panel(panel, "Screen", {kCenter, {900, 1100}, {0, 60}}, eng::mathf::Rgb(255, 250, 252), 64.0f);
  eng::GameObject* c = card->gameObject();
  view->title = ui::Label(c, "Title", "", 72, kPlum, {{0.5f, 1.0f}, {800, 120}, {0, -110}}, true);
  // The "video": a turning polish bottle inside a ring that fills as the video runs.
  ui::Circle(c, "RingBack", {kCenter, {460, 460}, {0, 40}}, kBarBack)->raycastTarget = false;
  view->ring = ui::Circle(c, "Ring", {kCenter, {460, 460}, {0, 40}}, kPink);
  view->ring->type = eng::Image::Type::Filled;
  view->ring->fillMethod = eng::Image::FillMethod::Radial360;
  view->ring->fillOrigin = eng::Image::Origin360Top;
  view->ring->raycastTarget = false;
  ui::Circle(c, "Inner", {kCenter, {380, 380}, {0, 40}}, eng::mathf::Rgb(255, 250, 252))->raycastTarget = false;
  eng::GameObject* spinner = ui::Stretched(c, "Spinner");
  ui::Rect(spinner, {kCenter, {200, 200}, {0, 40}});
  ui::Panel(spinner, "Cap", {kCenter, {60, 110}, {0, 60}}, kPlum, 20.0f)->raycastTarget = false;
  ui::Panel(spinner, "Glass", {kCenter, {160, 140}, {0, -40}}, kPink, 50.0f)->raycastTarget = false;
  view->spinner = spinner;
  view->countdown = ui::Label(c, "Countdown", "3", 90, kPlum, {kCenter, {300, 120}, {0, -300}}, true);
  ui::LocalizedLabel(c, "Hint", "ad_keep_watching", 44, kLavender, {{0.5f, 0.0f}, {800, 100}, {0, 110}});
  eng::Button* close = ui::Button(panel, "CloseButton", "X", {{1.0f, 1.0f}, {120, 120}, {-110, -110}},
                                  kLavender, false, 60);
  view->closeButton = close;
}

void BuildToast(eng::GameObject* canvas, DNVelaManager& vela) {
  eng::GameObject* layer = ui::Stretched(canvas, "ToastLayer");
  eng::Image* pill = ui::Panel(layer, "Toast", {kCenter, {760, 120}, {0, 300}}, eng::mathf::Rgb(70, 44, 80, 220), 60.0f);
  pill->raycastTarget = false;
  eng::Text* text = ui::Label(pill->gameObject(), "Text", "", 48, kWhite, {kCenter, {720, 100}, {0, 0}});
  pill->gameObject()->SetActive(false);
  vela.Tip = pill->gameObject();
  vela.OnTipShown.Add([text](const std::string& tip) { text->text = tip; });
}

}  // namespace

void BuildServicesCanvas(eng::Scene& scene, DNVelaManager& vela) {
  eng::GameObject* canvas = ui::Canvas(scene, "ServicesCanvas", 1000);
  BuildToast(canvas, vela);
  BuildAdPlayer(canvas);
  eng::Runtime::Current().scenes().DontDestroyOnLoad(canvas);
}
