#include "content/play/PlayScreen.h"

#include "content/decoration/DecorationScreenBuilder.h"
#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/PlayPhasesUi.h"
#include "content/preparation/powdering/PowderingScreenBuilder.h"
#include "level/PlayScreenNames.h"
#include "preparation/PowderingUiHandler.h"
#include "preparation/SandingUiHandler.h"

using namespace ui::palette;
using namespace ui::anchor;

namespace {

constexpr float kDotSize = 64.0f;

// A dot: a soft ring, with the current mark (child 0) and the done mark (child 1) inside.
eng::GameObject* BuildDotTemplate(eng::GameObject* parent) {
  eng::Image* ring = ui::Circle(parent, "StepDot", {kCenter, {kDotSize, kDotSize}, {}}, kBarBack);
  ring->raycastTarget = false;
  eng::GameObject* dot = ring->gameObject();
  // Current has to be created before Done, since the creation order gives the child indices. Each
  // mark is 64 x 0.62 = 39.7 units wide, which leaves about 12 units of ring showing around it.
  eng::Image* current = ui::Circle(dot, "Current", {kCenter, {kDotSize * 0.62f, kDotSize * 0.62f}, {}}, kPink);
  eng::Image* done = ui::Circle(dot, "Done", {kCenter, {kDotSize * 0.62f, kDotSize * 0.62f}, {}}, kMint);
  for (eng::Image* mark : {current, done}) {
    mark->raycastTarget = false;
    mark->gameObject()->SetActive(false);
  }
  dot->SetActive(false);
  return dot;
}

void BuildDots(PlayScreen& s) {
  eng::Image* pill = ui::Panel(s.root, "StepsCard", {kTop, {440, 120}, {0, -190}}, kCard, 60.0f);
  pill->raycastTarget = false;
  s.content_stepDot = pill->gameObject()->CreateChild("StepDots");
  ui::Rect(s.content_stepDot, {kCenter, {400, kDotSize}, {0, 0}});
  // Four dots take 4 x 64 + 3 x 36 = 364 of the row's 400 units. A fifth would need 464, wider
  // even than the 440 card behind them.
  auto* row = s.content_stepDot->AddComponent<eng::HorizontalLayoutGroup>();
  row->spacing = 36.0f;
  row->childAlignment = eng::TextAnchor::MiddleCenter;
  // The template hangs under the root and not under the row, so the layout group does not count it
  // as one of its dots.
  s.pf_stepDot = BuildDotTemplate(s.root);
  // The phase's caption under the dots, empty until a screen fills it in.
  eng::Text* caption = ui::Label(s.root, "PhaseCaption", "", 40, kPlum, {kTop, {800, 60}, {0, -290}});
  caption->alignment = eng::TextAnchor::MiddleCenter;
  caption->raycastTarget = false;
  s.phasesUi = s.root->AddComponent<PlayPhasesUi>();
  s.phasesUi->mText = caption;
}

// A bottom card with the phase's title, and for the preparation phases a bar and a hidden
// "well done" line.
eng::GameObject* BuildPanel(PlayScreen& s, const char* name, const char* titleKey, bool withBar, eng::Image** bar) {
  eng::GameObject* panel = ui::Stretched(s.root, name);
  eng::Image* card = ui::Panel(panel, "Card", {kBottom, {900, withBar ? 250.0f : 170.0f}, {0, 210}}, kCard, 60.0f);
  card->raycastTarget = false;
  eng::Text* title = ui::LocalizedLabel(card->gameObject(), "Title", titleKey, 56, kPlum, {kTop, {840, 90}, {0, -62}}, true);
  title->alignment = eng::TextAnchor::MiddleCenter;
  if (withBar) {
    eng::Image* filler = ui::FillBar(card->gameObject(), "ProgressBar", {kBottom, {760, 56}, {0, 62}}, kBarBack, kMint);
    if (bar) *bar = filler;
    eng::Text* done = ui::LocalizedLabel(panel, play_screen::kEndMessage, "step_done", 96, kPlum, {kCenter, {900, 160}, {0, 560}}, true);
    done->alignment = eng::TextAnchor::MiddleCenter;
    done->raycastTarget = false;
    done->gameObject()->SetActive(false);
  }
  panel->SetActive(false);
  return panel;
}

eng::GameObject* EndMessageOf(eng::GameObject* panel) {
  eng::Transform* t = panel->transform().Find(play_screen::kEndMessage);
  return t ? t->gameObject() : nullptr;
}

// The sanding screen's end messages: the "well done" line and the praise lines, one shown at random.
eng::Transform* BuildPraise(eng::GameObject* panel) {
  eng::GameObject* holder = ui::Stretched(panel, "EndMessages");
  // Plum reads better than pink over the close view's pink backdrop.
  if (eng::GameObject* done = EndMessageOf(panel)) {
    // The holder is stretched just as the panel is, so keeping the local placement leaves the line
    // where it was on screen.
    done->transform().SetParent(&holder->transform(), false);
    if (auto* text = done->GetComponent<eng::Text>()) text->color = kPlum;
  }
  for (const char* key : {"sanding_praise_1", "sanding_praise_2", "sanding_praise_3"}) {
    eng::Text* line = ui::LocalizedLabel(holder, key, key, 96, kPlum, {kCenter, {900, 160}, {0, 260}}, true);
    line->alignment = eng::TextAnchor::MiddleCenter;
    line->raycastTarget = false;
    line->gameObject()->SetActive(false);
  }
  return &holder->transform();
}

}  // namespace

PlayScreen BuildPlayScreen(eng::GameObject* canvas) {
  PlayScreen s;
  s.root = ui::Stretched(canvas, play_screen::kUi);
  s.root->transform().SetAsFirstSibling();
  BuildDots(s);
  s.sandingPanel = BuildPanel(s, play_screen::kSandingPanel, "phase_sanding", true, &s.sandingBar);
  s.sandingPanel->AddComponent<SandingUiHandler>()->endMessagesParent = BuildPraise(s.sandingPanel);
  s.powderingPanel = BuildPanel(s, play_screen::kPowderingPanel, "phase_powdering", true, &s.powderingBar);
  s.powderingUi = powdering_screen::Build(s.powderingPanel);
  s.filingPanel = BuildPanel(s, play_screen::kFilingPanel, "phase_filing", true, nullptr);
  s.decorationPanel = ui::Stretched(s.root, play_screen::kDecorationPanel);
  s.decorationUi = decoration_screen::Build(s.decorationPanel);
  s.decorationPanel->SetActive(false);
  s.root->SetActive(false);
  return s;
}
