#include "decoration/StencilUiHandler.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "decoration/DecorationNames.h"
#include "decoration/DecorationPathSlot.h"
#include "decoration/StencilStepHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/PlayPhaseReports.h"
#include "progress/Progress.h"
#include "services/AbTest.h"
#include "services/EventParams.h"
#include "services/ZephAnalyticsManager.h"

namespace {

// Preference key: a stored value above 0 keeps the accessory button out of the rewarded-ad
// handling. The same text serves as the analytics location.
constexpr const char* kOpenAccessoriesKey = "openAccessories";
// Works like the accessory key, but the analytics location sent for free painting is a different
// text, so changing one does not change the other.
constexpr const char* kFreePaintingKey = "FreePainting";
// Random colours are drawn from White .. Orange_Purple; Red_White comes only as a request.
constexpr int kFirstRandomColor = 1;
// Both bounds are inclusive, so 1 to 18 gives 18 ids to draw from.
constexpr int kLastRandomColor = 18;
constexpr float kGoToColorDelay = 0.1f;
constexpr float kEndDelay = 1.0f;

// The whole text must be one integer. "-1" passes, which the no-colour entry relies on, while an
// empty text, "3a", " 3" or a number too large for int is logged and gives no value.
std::optional<int> ParseId(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    eng::Debug::LogWarning("Decoration: entry id \"" + text + "\" is not a number");
    return std::nullopt;
  }
  return value;
}

// A null parent or a missing child both give null, so the lookups built on this can be chained
// without checks of their own.
eng::GameObject* ChildNamed(eng::GameObject* parent, const char* name) {
  eng::Transform* t = parent ? parent->transform().Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

eng::Text* IdTextOf(eng::GameObject* entry) {
  eng::GameObject* id = ChildNamed(entry, "id");
  return id ? id->GetComponent<eng::Text>() : nullptr;
}

eng::Image* PictureOf(eng::GameObject* entry) {
  eng::GameObject* img = ChildNamed(entry, "img");
  return img ? img->GetComponent<eng::Image>() : nullptr;
}

void ScrollToStart(eng::GameObject* panel) {
  if (!panel) return;
  if (auto* scroll = panel->GetComponentInChildren<eng::ScrollRect>(true)) scroll->SetHorizontalNormalizedPosition(0.0f);
}

// The tab buttons that hold the highlights.
void ShowTabButton(eng::GameObject* highlight, bool shown) {
  // The tab fields point at the highlights, so the button is reached through the parent. Hiding
  // the button removes the whole tab, whereas ChangeTab only switches the highlight.
  eng::Transform* button = highlight ? highlight->transform().parent() : nullptr;
  if (button) Show(button->gameObject(), shown);
}

// A null slot, or one without the DecorationPathSlot component, counts as having no procedure and
// so stays hidden.
bool SlotHasProcedure(eng::GameObject* slot) {
  auto* hook = slot ? slot->GetComponent<DecorationPathSlot>() : nullptr;
  return hook && hook->HasProcedure();
}

}  // namespace

void StencilUiHandler::Awake() {
  if (_stencilStepHandler) {
    _stencilStepHandler->OnPaintingDone.Add(this, &StencilUiHandler::OnPaintingDone);
    _stencilStepHandler->OnAccessoryPlaced.Add(this, &StencilUiHandler::OnAccessoryPlaced);
    _stencilStepHandler->OnDisableFTUE.Add(this, &StencilUiHandler::OnDisableFTUE);
  }
}

// The frame has no field of its own; it is found as the parent of panel_color. Moving that panel
// elsewhere in the scene would change what gets shown and hidden here.
eng::GameObject* StencilUiHandler::choiceFrame() const {
  eng::Transform* parent = panel_color ? panel_color->transform().parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

// Runs on every activation, so whatever an earlier customer left behind is reset first. After that
// it ends in one of three ways: the layered-nail painting, the accessory path on level 1, or the
// path choices.
void StencilUiHandler::OnEnable() {
  Progress& progress = Progress::Instance();
  _button.clear();
  // Both step flags are cleared before a path is picked. A leftover accessories flag would send a
  // later stencil stroke to the jewel list in OnPaintingDone.
  progress.SetIsStencilStep(false);
  progress.SetIsAccessoriesStep(false);
  if (_stencilStepHandler) _stencilStepHandler->isAccessories = false;

  selectedColor = StencilColor::White;
  selectedColorIndex = 0;
  selectedStencilIndex = 0;
  Show(customerRequestPanel, false);

  // The pattern tab is made ready while the frame is about to be hidden, so the frame opens on it
  // unless the path selects something else.
  ChangeTab(1);
  GetStencilIn(0);
  ScrollToStart(panel_color);
  ScrollToStart(panel_accessory);
  ScrollToStart(panel_accessory_vip);
  Show(panel_accessory, false);
  Show(panel_accessory_vip, false);
  Show(choiceFrame(), false);
  Show(ftue_accessories, false);
  Show(progressBar, false);

  RandomizeAccessories();
  // FillPatterns appends new entries instead of reusing old ones, so the previous ones have to go
  // here or the list would grow with each visit.
  if (pattern_content) {
    for (eng::Transform* entry : pattern_content->transform().children()) eng::Destroy(entry->gameObject());
  }
  // Has to come before the level 1 branch below, since OpenAccessoryPanel fills the colours from
  // this request at once.
  request = progress.GetNextCustomerRequest();

  Show(layeredNailStartButton, false);
  // The layered-nail painting takes over only if someone listens to the event. With no listener
  // the player would be left without any choices, so the code warns and goes on to the ordinary
  // ones.
  if (progress.IS_LayeredNails_LEVEL() && progress.IS_VIP_LEVEL() && !OpenLayeredNailRequested.Empty()) {
    Show(panel_choices, false);
    Show(layeredNailStartButton, true);
    OpenLayeredNailRequested.Invoke();
    return;
  }
  if (progress.IS_LayeredNails_LEVEL() && progress.IS_VIP_LEVEL()) {
    eng::Debug::LogWarning("Decoration: layered-nail level without the layered-nail painting; offering the choices");
  }
  Show(panel_choices, true);

  // This branch returns early, so on level 1 no button is registered for rewarded ads and the path
  // slots are not laid out.
  if (progress.GlobalLevel() == 1) {
    // The very first level always decorates with an accessory.
    OpenAccessoryPanel();
    Show(panel_choices, false);
    return;
  }
  HandleAccessoryButton();
  LayOutPathSlots();
}

// With the list empty, a change in ad readiness touches no buttons while this screen is off.
void StencilUiHandler::OnDisable() { _button.clear(); }

// The marble button sits centred alone and moves aside for the free-painting button when free
// painting is offered. Each slot shows only once its procedure has attached its start-button view
// (DecorationPathSlot::Attach, done where that procedure's content is wired into the scene).
void StencilUiHandler::LayOutPathSlots() {
  AbTest* flags = AbTest::inst();
  // A missing AbTest instance counts as free painting being off.
  const bool freePainting = flags && flags->freepainting;
  if (marblePaintSlot) {
    glm::vec3 p = marblePaintSlot->transform().localPosition;
    // Only x changes; y and z keep their values from the scene. The position is set even if the
    // slot then stays hidden.
    p.x = freePainting ? kMarbleSlotWithFreePainting : 0.0f;
    marblePaintSlot->transform().localPosition = p;
    Show(marblePaintSlot, SlotHasProcedure(marblePaintSlot));
  }
  if (freePainting) {
    Show(freePaintingSlot, SlotHasProcedure(freePaintingSlot));
    HandleFreePaintingButton();
  } else {
    Show(freePaintingSlot, false);
  }
}

// Registers the button so that ToggleRewardedAdButton can switch it with ad readiness, and reports
// the impression. VIP levels and players with the stored unlock skip both, so their button keeps
// its state and is not affected by ads.
void StencilUiHandler::HandleAccessoryButton() {
  if (Progress::Instance().IS_VIP_LEVEL()) return;
  if (runtime().prefs().GetInt(kOpenAccessoriesKey, 0) > 0) return;
  if (!btn_accessories) return;
  _button.push_back(btn_accessories);
  SendAnalyticsEvent("rvImpression", "showAccessory", "showAccessory", kOpenAccessoriesKey);
  btn_accessories->interactable = true;
}

// Same rules as HandleAccessoryButton with its own key. LayOutPathSlots calls it only while free
// painting is offered.
void StencilUiHandler::HandleFreePaintingButton() {
  if (Progress::Instance().IS_VIP_LEVEL()) return;
  if (runtime().prefs().GetInt(kFreePaintingKey, 0) > 0) return;
  if (!btn_freePainting) return;
  _button.push_back(btn_freePainting);
  SendAnalyticsEvent("rvImpression", "freePainting", "freePainting", "openfreePainting");
  btn_freePainting->interactable = true;
}

// Affects only the buttons registered since the last OnEnable; unlocked and VIP buttons are not in
// the list.
void StencilUiHandler::ToggleRewardedAdButton(bool isReady) {
  eng::Debug::Log("RV BUTTON ::" + std::to_string(_button.size()));
  for (eng::Button* button : _button) button->interactable = isReady;
}

void StencilUiHandler::ShowStencilPanel() {
  Progress& progress = Progress::Instance();
  progress.SetCurrentMiniLevel(progress.CurrentMiniLevel() + 1);
  if (_playPhasesControl) _playPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "stencilpaint");
  progress.SetSelectedLevelInPolishing(1);
  if (_stencilStepHandler) {
    _stencilStepHandler->isStencil = true;
    _stencilStepHandler->isAccessories = false;
  }
  // The path's own lists take the place of the choice buttons.
  Show(panel_choices, false);
  Show(choiceFrame(), true);
  progress.SetIsStencilStep(true);
  ShowColors();
  ShowPatterns();
  ChangeTab(1);
  ShowTabs(true);
}

// OpenAccessoryPanel leaves the choice buttons standing, so they are hidden separately here, as
// OnEnable does on level 1.
void StencilUiHandler::ShowAccessoryPanel() {
  OpenAccessoryPanel();
  Show(panel_choices, false);
}

void StencilUiHandler::OpenAccessoryPanel() {
  Progress& progress = Progress::Instance();
  progress.SetCurrentMiniLevel(progress.CurrentMiniLevel() + 1);
  if (_playPhasesControl) _playPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "accessory");
  progress.SetSelectedLevelInPolishing(2);
  if (_stencilStepHandler) {
    _stencilStepHandler->isStencil = false;
    _stencilStepHandler->isAccessories = true;
  }
  Show(choiceFrame(), true);
  progress.SetIsAccessoriesStep(true);
  ShowColors();
  Show(panel_pattern, false);
  Show(panel_color, true);
  // The jewel path has no patterns: its colour list stands alone, under its own heading.
  ShowTabs(false);
  Invoke("GoToPickColor", kGoToColorDelay, [this] { GoToPickColor(); });
}

void StencilUiHandler::ShowTabs(bool shown) {
  ShowTabButton(tab1, shown);
  ShowTabButton(tab2, shown);
  Show(colorTitle, !shown);
}

// 1 selects the patterns; any other value selects the colours. Highlight and panel switch
// together, so exactly one pair is on.
void StencilUiHandler::ChangeTab(int tab_id) {
  const bool patterns = tab_id == 1;
  Show(tab1, patterns);
  Show(panel_pattern, patterns);
  Show(tab2, !patterns);
  Show(panel_color, !patterns);
}

// Draws a random id in the range that is not yet in randomOption and records it there, or returns
// -1 when none is left. With the range 1 to 3 and {1, 3} recorded, span is 3 and used is 2, so it
// redraws until 2 comes up; with {1, 2, 3} it returns -1.
int StencilUiHandler::DrawUnused(int minInclusive, int maxInclusive) {
  const int span = maxInclusive - minInclusive + 1;
  const auto used = std::count_if(randomOption.begin(), randomOption.end(),
                                  [&](int v) { return v >= minInclusive && v <= maxInclusive; });
  // This check is what lets the loop below end: past it, at least one id is free. It relies on
  // randomOption holding no duplicates, which would inflate the count. Ids outside the range are
  // not counted.
  if (span <= 0 || used >= span) return -1;
  for (;;) {
    const int v = runtime().random().RangeInclusive(minInclusive, maxInclusive);
    if (std::find(randomOption.begin(), randomOption.end(), v) != randomOption.end()) continue;
    randomOption.push_back(v);
    return v;
  }
}

// Reuses the entries already in the scene. An index beyond the children is ignored, so the list
// may hold fewer entries than kColorEntries.
void StencilUiHandler::SetColorEntry(int entry, int id, const std::string& picture) {
  if (!color_content || entry >= color_content->transform().childCount()) return;
  eng::GameObject* item = color_content->transform().GetChild(entry)->gameObject();
  Show(item, true);
  if (eng::Text* text = IdTextOf(item)) text->text = std::to_string(id);
  if (eng::Image* img = PictureOf(item)) img->sprite = runtime().assets().Load<eng::Sprite>(picture);
}

// Entry 0 is the no-colour choice with id -1. VIP levels list their colours in fixed order; other
// levels put the requested colour first and fill up with random ones.
void StencilUiHandler::ShowColors() {
  randomOption.clear();
  SetColorEntry(0, -1, std::string(kBottleFolder) + ToString(StencilColor::None));
  if (Progress::Instance().IS_VIP_LEVEL()) {
    for (int k = 1; k <= VIP_STENCIL_COLOR_COUNT && k < kColorEntries; ++k) {
      // Entry 0 is taken, so ids lag the position by one: entry 1 carries VIP colour 0, entry 2
      // colour 1.
      SetColorEntry(k, k - 1, std::string(kVipBottleFolder) + ToString(static_cast<VipStencilColor>(k - 1)));
    }
    // Entries left over after the VIP colours are hidden, so they cannot offer ids that belong to
    // ordinary colours.
    for (int k = VIP_STENCIL_COLOR_COUNT + 1; k < kColorEntries; ++k) {
      if (color_content && k < color_content->transform().childCount()) {
        Show(color_content->transform().GetChild(k)->gameObject(), false);
      }
    }
    return;
  }
  int entry = 1;
  if (request.stencilColor != StencilColor::None) {
    const int requested = static_cast<int>(request.stencilColor);
    SetColorEntry(entry++, requested, std::string(kBottleFolder) + ToString(request.stencilColor));
    // Recording the requested id keeps the random fill below from offering that colour a second
    // time.
    randomOption.push_back(requested);
  }
  for (; entry < kColorEntries; ++entry) {
    const int id = DrawUnused(kFirstRandomColor, kLastRandomColor);
    // Once the range is used up the remaining entries are left as they are.
    if (id < 0) break;
    SetColorEntry(entry, id, std::string(kBottleFolder) + ToString(static_cast<StencilColor>(id)));
  }
}

void StencilUiHandler::FillPatterns(const std::vector<std::shared_ptr<eng::Sprite>>& sprites) {
  if (!pf_pattern || !pattern_content || sprites.empty()) return;
  auto add = [&](int id) {
    eng::GameObject* entry = gameObject()->scene()->Instantiate(*pf_pattern, &pattern_content->transform());
    entry->SetName(decoration_choices::PatternEntry(id));
    entry->SetActive(true);
    if (eng::Image* img = PictureOf(entry)) img->sprite = sprites[id];
    eng::Text* text = IdTextOf(entry);
    if (text) text->text = std::to_string(id);
    if (entry->transform().childCount() > 0) entry->transform().GetChild(0)->gameObject()->SetActive(id == 0);
    if (auto* button = entry->GetComponent<eng::Button>()) {
      button->onClick.Add(entry, [this, text] {
        if (text) SelectPattern(text->text);
      });
    }
  };
  add(0);
  randomOption.clear();
  const int count = static_cast<int>(sprites.size());
  for (int i = 1; i < count; ++i) add(DrawUnused(1, count - 1));
}

void StencilUiHandler::ShowPatterns() { FillPatterns(pattern_sprites); }
void StencilUiHandler::ShowVipPatterns() { FillPatterns(VIP_pattern_sprites); }

// Moves the selection mark to the picked entry, remembers the pattern for the colour masks and
// lays the stencil at once. Text that is not a number changes nothing.
void StencilUiHandler::SelectPattern(const std::string& txt_id) {
  eng::Debug::Log(txt_id);
  const std::optional<int> id = ParseId(txt_id);
  if (!id) return;
  if (pattern_content) {
    for (eng::Transform* entry : pattern_content->transform().children()) {
      if (entry->childCount() == 0) continue;
      eng::Text* text = IdTextOf(entry->gameObject());
      entry->GetChild(0)->gameObject()->SetActive(text && text->text == txt_id);
    }
  }
  selectedStencilIndex = *id;
  GetStencilIn(*id);
  eng::Debug::Log("selectedStencilIndex " + std::to_string(*id));
  if (auto* animator = btn_next ? btn_next->GetComponent<eng::Animator>() : nullptr) animator->SetBool("bounce", true);
}

// Switches from patterns to colours. A pattern other than 0 was already laid by SelectPattern, so
// only 0 is asked for again here.
void StencilUiHandler::GoToPickColor() {
  if (selectedStencilIndex == 0) {
    eng::Debug::Log("selectedStencilIndex 0");
    GetStencilIn(0);
  }
  Show(panel_pattern, false);
  Show(panel_color, true);
  Show(tab1, false);
  Show(tab2, true);
}

// Takes the colour id and either starts the painting or, for -1, skips it. Skipping leads to the
// accessory list on the jewel path and ends the phase on the stencil path.
void StencilUiHandler::SelectColor(const std::string& txt_id) {
  const std::optional<int> id = ParseId(txt_id);
  if (!id) return;
  Progress& progress = Progress::Instance();
  selectedColorIndex = *id;
  if (*id == -1) {
    if (progress.IsAccessoriesStep() || (progress.IS_VIP_LEVEL() && progress.SelectedLevelInPolishing() != 1)) {
      GetAccessoryPanel();
    } else {
      Show(choiceFrame(), false);
      if (_playPhasesControl) _playPhasesControl->_OnPhaseFinished();
    }
    return;
  }
  const bool vip = progress.IS_VIP_LEVEL();
  // The conditional binds more loosely than ||, so each level kind gets its own full range check.
  // It guards the enum casts below and the one PaintNailColorLayer makes from selectedColorIndex.
  if (vip ? *id < 0 || *id >= VIP_STENCIL_COLOR_COUNT : *id < 0 || *id >= STENCIL_COLOR_COUNT) {
    eng::Debug::LogWarning("Decoration: colour id " + txt_id + " is not a colour of this level");
    return;
  }
  Show(customerRequestPanel, false);
  if (vip) {
    vipSelectedColor = static_cast<VipStencilColor>(*id);
  } else {
    selectedColor = static_cast<StencilColor>(*id);
  }
  GetBrushIn();
  Show(choiceFrame(), false);
  PaintNailColorLayer();
}

// The progress bar comes up together with the brush and goes away again in OnPaintingDone.
void StencilUiHandler::GetBrushIn() {
  if (!_stencilStepHandler) return;
  const bool vip = Progress::Instance().IS_VIP_LEVEL();
  _stencilStepHandler->GetBrushIn(vip ? ToString(vipSelectedColor) : ToString(selectedColor));
  Show(progressBar, true);
}

// The chosen colour goes into the nail's colour layer, hidden until the brush paints it in, and
// limited to the pattern's shape; with a pattern the stencil carries the same colour on its own
// cut-outs.
void StencilUiHandler::PaintNailColorLayer() {
  StencilStepHandler* step = _stencilStepHandler;
  if (!step) return;
  const bool vip = Progress::Instance().IS_VIP_LEVEL();
  const std::string name = vip ? ToString(static_cast<VipStencilColor>(selectedColorIndex))
                               : ToString(static_cast<StencilColor>(selectedColorIndex));
  eng::Assets& assets = runtime().assets();
  if (eng::Renderer* nail = step->nailModel ? step->nailModel->GetComponent<eng::Renderer>() : nullptr) {
    // CopyColorMaterial returns a fresh copy, so the values set here do not reach other users of
    // that colour. If the colour does not exist, the nail keeps its materials.
    if (auto layer = step->CopyColorMaterial(name)) {
      layer->SetFloat("_Amount", 1.0f);
      layer->SetTexture("_StencilAlpha", assets.Load<eng::Texture>(kNailMaskFolder + std::to_string(selectedStencilIndex)));
      auto materials = nail->sharedMaterials();
      // Slot 0 keeps the nail's own material and slot 1 holds the colour. A nail with a single
      // material is given the second slot first, and a later colour replaces slot 1 instead of
      // piling up.
      if (materials.size() < 2) materials.resize(2);
      materials[1] = layer;
      nail->SetSharedMaterials(std::move(materials));
    }
  }
  // Pattern 0 paints the nail alone, with no coloured layer on a stencil.
  if (selectedStencilIndex == 0) return;
  eng::Renderer* stencil = step->newSelectedSTencil ? step->newSelectedSTencil->GetComponent<eng::Renderer>() : nullptr;
  if (!stencil || stencil->sharedMaterials().empty()) return;
  // The stencil needs its own copy: it uses another mask plus scale and offset, and sharing the
  // nail's copy would overwrite the mask set above.
  auto layer = step->CopyColorMaterial(name);
  if (!layer) return;
  layer->SetTexture("_StencilAlpha",
                    assets.Load<eng::Texture>(kStencilMaskFolder + std::to_string(selectedStencilIndex)));
  layer->SetFloat("_Amount", 1.0f);
  // The stencil mask is scaled and shifted according to the selected nail shape.
  const NailTilingOffset tiling = Progress::Instance().GetTilingOffset(Progress::Instance().SelectedNailShape);
  layer->SetTextureScale("_StencilAlpha", {tiling.tiling_x, tiling.tiling_y});
  layer->SetTextureOffset("_StencilAlpha", {tiling.offset_x, tiling.offset_y});
  // Setting exactly two materials keeps the stencil's first one and drops any colour layer from an
  // earlier pick.
  stencil->SetSharedMaterials({stencil->sharedMaterials()[0], layer});
}

void StencilUiHandler::GetAccessoryPanel() {
  Show(choiceFrame(), true);
  ShowTabs(false);
  Show(panel_pattern, false);
  Show(panel_color, false);
  const bool vip = Progress::Instance().IS_VIP_LEVEL();
  Show(panel_accessory_vip, vip);
  Show(panel_accessory, !vip);
}

// The id is the index that ShuffleAccessoryList wrote into the entry. The hint stays up until the
// step handler reports OnDisableFTUE or OnAccessoryPlaced.
void StencilUiHandler::SelectAccessories(const std::string& txt_id) {
  const std::optional<int> id = ParseId(txt_id);
  if (!id) return;
  if (_stencilStepHandler) _stencilStepHandler->GetAccessoriesIn(*id);
  Show(choiceFrame(), false);
  Show(ftue_accessories, true);
}

void StencilUiHandler::SelectVipAccessories(const std::string& txt_id) {
  const std::optional<int> id = ParseId(txt_id);
  if (!id) return;
  if (_stencilStepHandler) _stencilStepHandler->GetVipAccessoriesIn(*id);
  Show(choiceFrame(), false);
  Show(ftue_accessories, true);
}

void StencilUiHandler::GetStencilIn(int index) {
  if (_stencilStepHandler) _stencilStepHandler->GetStencil(index);
}

// On the jewel path the stroke is only the first half, so the accessory list opens and the phase
// ends in OnAccessoryPlaced. On the stencil path the phase ends after kEndDelay.
void StencilUiHandler::OnPaintingDone() {
  Show(progressBar, false);
  if (Progress::Instance().IsAccessoriesStep()) {
    GetAccessoryPanel();
    return;
  }
  Invoke("DelayEnd", kEndDelay, [this] { DelayEnd(); });
}

void StencilUiHandler::DelayEnd() {
  if (_playPhasesControl) _playPhasesControl->_OnPhaseFinished();
}

void StencilUiHandler::OnAccessoryPlaced() {
  if (_playPhasesControl) _playPhasesControl->_OnPhaseFinished();
  Show(ftue_accessories, false);
}

// Takes the hint away while the phase goes on; OnAccessoryPlaced hides it too, in case this event
// did not come first.
void StencilUiHandler::OnDisableFTUE() { Show(ftue_accessories, false); }

// Rewrites existing entries with distinct random ids, each with its matching icon: five icons and
// three entries give three different ids from 0 to 4. Entries beyond the number of icons keep
// their content, and stopping at count means DrawUnused cannot return -1 here.
void StencilUiHandler::ShuffleAccessoryList(eng::GameObject* content,
                                            const std::vector<std::shared_ptr<eng::Sprite>>& icons) {
  randomOption.clear();
  if (!content) return;
  const int count = static_cast<int>(icons.size());
  for (int i = 0; i < count && i < content->transform().childCount(); ++i) {
    const int id = DrawUnused(0, count - 1);
    eng::GameObject* entry = content->transform().GetChild(i)->gameObject();
    if (eng::Text* text = IdTextOf(entry)) text->text = std::to_string(id);
    if (eng::Image* img = PictureOf(entry)) img->sprite = icons[id];
  }
}

void StencilUiHandler::RandomizeAccessories() {
  ShuffleAccessoryList(content_normalAccessories, normal_accessoriesIcon);
  ShuffleAccessoryList(content_vipAccessories, vip_accessoriesIcon);
}

void StencilUiHandler::SendAnalyticsEvent(std::string_view eventName, std::string_view awardType,
                                          std::string_view awardName, std::string_view location) const {
  EventParams params;
  params.Set("lastMissionID", Progress::Instance().GlobalLevel());
  params.Set("awardType", awardType);
  params.Set("awardName", awardName);
  params.Set("location", location);
  // A watched ad carries an amount; every other event name carries adReady instead.
  if (eventName == "rvWatched") {
    params.Set("amount", 1);
  } else {
    params.Set("adReady", 1);
  }
  ZephAnalyticsManager::LogCustomEvent(eventName, std::move(params));
}

