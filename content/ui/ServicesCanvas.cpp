#include "content/ui/ServicesCanvas.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/LocalAdOverlayView.h"
#include "services/BackgroundController.h"
#include "services/DNVelaManager.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {


void BuildAdPlayer(eng::GameObject* canvas) {
  eng::GameObject* panel = ui::Stretched(canvas, LocalAdOverlayView::kPanelName);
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

// The strip behind the banner: the whole width of the screen, from just below its bottom edge up
// to the banner's top, in the salon's card colour with a soft line where it meets the game.
void BuildBannerBackground(eng::GameObject* canvas) {
  eng::GameObject* layer = ui::Stretched(canvas, "BannerLayer");
  layer->SetActive(false);  // wakes once the strip is wired
  eng::GameObject* strip = layer->CreateChild("BannerBackground");
  eng::RectTransform* rect = strip->AddComponent<eng::RectTransform>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {0.0f, 0.0f};
  auto* image = strip->AddComponent<eng::Image>();
  image->color = eng::mathf::Rgb(255, 250, 252);  // opaque: nothing of the game shows through
  eng::GameObject* edge = strip->CreateChild("TopEdge");
  eng::RectTransform* edgeRect = edge->AddComponent<eng::RectTransform>();
  edgeRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  edgeRect->pivot = {0.5f, 1.0f};
  edgeRect->sizeDelta = {0.0f, 6.0f};
  edge->AddComponent<eng::Image>()->color = kBarBack;
  strip->SetActive(false);  // hidden until the publisher reports a banner height

  auto* controller = layer->AddComponent<BackgroundController>();
  controller->backgroundImage = strip;
  layer->SetActive(true);
}

}  // namespace

void BuildServicesCanvas(eng::Scene& scene, DNVelaManager& vela) {
  eng::GameObject* canvas = ui::Canvas(scene, "ServicesCanvas", 1000);
  BuildBannerBackground(canvas);  // first: toasts and ads draw over it
  BuildToast(canvas, vela);
  BuildAdPlayer(canvas);
  eng::Runtime::Current().scenes().DontDestroyOnLoad(canvas);
}
