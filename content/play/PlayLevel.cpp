/*
 * Assembles the playable level from separately built parts and ties them together. BuildPlayLevel
 * first makes the set of 3D objects and the play screen, then the phase sequencer with its states,
 * and then the decoration, marble, painting and reward parts that need the sequencer. Last it
 * copies what GameplayState needs into its fields. The set and screen structs are locals here, so
 * whatever is needed later has to be handed on before the function ends.
 */
#include "content/play/PlayLevel.h"

#include "content/decoration/DecorationStep.h"
#include "content/marble/MarbleSet.h"
#include "content/painting/PaintingStep.h"
#include "content/play/PlayScreen.h"
#include "decoration/StencilStepHandler.h"
#include "content/play/PlaySet.h"
#include "decoration/DecorationPathSlot.h"
#include "decoration/StencilUiHandler.h"
#include "marble/StartMarblePaintingStepButtonView.h"
#include "content/preparation/filing/FilingStep.h"
#include "content/rewards/RewardSceneWiring.h"
#include "content/salon/SalonStage.h"
#include "content/scenes/MainScreens.h"
#include "engine/core/GameObject.h"
#include "level/FillingState.h"
#include "level/GameplayState.h"
#include "level/PlayPhasesControl.h"
#include "level/PolishingState.h"
#include "level/PowderingState.h"
#include "preparation/PowderStepHandler.h"
#include "preparation/PowderingUiHandler.h"
#include "level/SandingState.h"
#include "preparation/SandingHandler.h"
#include "engine/ui/Image.h"
#include "rewards/RewardPhasesControl.h"

namespace {

// The blob counts as shaped when the bar is this full.
constexpr float kPowderCompletion = 0.95f;

// The powdering step and its screen talk to each other and score into the phase sequencer.
void WirePowdering(const PlaySet& set, const PlayScreen& screen, PlayPhasesControl* phases) {
  // Without both sides nothing is linked, so neither is left pointing at a missing partner.
  if (!set.powderingStepHandler || !screen.powderingUi) return;
  set.powderingStepHandler->_powderUiHandler = screen.powderingUi;
  // Copied once from the screen, so the powdering screen must already have its panel by now.
  set.powderingStepHandler->avoidTouchPanel = screen.powderingUi->avoidTouchPanel;
  screen.powderingUi->powderStepHandler = set.powderingStepHandler;
  screen.powderingUi->_playPhasesControl = phases;
}

// Puts the four phase states and their sequencer on one object and returns the sequencer. The
// states get their step objects and panels here; the sequencer is handed no pointers to them, they
// only share its object.
PlayPhasesControl* BuildPhases(eng::GameObject* object, const PlaySet& set, const PlayScreen& screen,
                               const SalonStage& stage, const MainScreens& screens, CameraManager* cameras) {
  auto* sanding = object->AddComponent<SandingState>();
  sanding->sandingStep = set.sandingStep;
  sanding->sandingUiPanel = screen.sandingPanel;
  sanding->sandingHandler = set.sandingHandler;
  // The handler gets the bar's object, not the bar component, and only when both exist.
  if (set.sandingHandler && screen.sandingBar) set.sandingHandler->progressBar = screen.sandingBar->gameObject();
  auto* powdering = object->AddComponent<PowderingState>();
  powdering->powderingStep = set.powderingStep;
  powdering->powderingUiPanel = screen.powderingPanel;
  powdering->progress = screen.powderingBar;
  powdering->completionAmount = kPowderCompletion;
  auto* filing = object->AddComponent<FillingState>();
  filing->filingStep = set.filingStep;
  filing->filingSystem = set.filingSystem;
  filing->nailHolder = set.nailHolder;
  filing->filingUiPanel = screen.filingPanel;
  filing->mainCamera = stage.mainCamera;
  auto* polishing = object->AddComponent<PolishingState>();
  // This state is the one that gets the stencil step and the decoration screen's panel, despite
  // its name.
  polishing->stencilStep = set.stencilStep;
  polishing->stencilUiPanel = screen.decorationPanel;
  polishing->_stencilStepHandler = set.stencilStepHandler;

  auto* phases = object->AddComponent<PlayPhasesControl>();
  phases->pf_stepDot = screen.pf_stepDot;
  phases->content_stepDot = screen.content_stepDot;
  phases->mainHand = set.handModel1;
  phases->mGameplayUi = screen.root;
  phases->mPlayPhasesUi = screen.phasesUi;
  phases->mConfirmationUi = screens.confirmation;
  phases->cameraManager = cameras;
  WirePowdering(set, screen, phases);
  return phases;
}

// Marble painting starts from the decoration screen's marble button; its slot shows from then on.
void WireMarbleButton(StencilUiHandler* decoration, PlayPhasesControl* phases) {
  // Without a decoration screen or a marble button, marble painting gets no start button and the
  // rest of the level is still built.
  if (!decoration || !decoration->btn_marblePaint) return;
  auto* view = HangMarbleStartButton(decoration->btn_marblePaint, decoration->panel_choices, phases);
  // The slot is optional twice over: it may be unset, or its object may lack the component. Either
  // way the button above is already hung.
  if (auto* slot = decoration->marblePaintSlot ? decoration->marblePaintSlot->GetComponent<DecorationPathSlot>() : nullptr)
    slot->Attach(view);
}

}  // namespace

void BuildPlayLevel(eng::Scene& scene, GameplayState& play, const SalonStage& stage, const MainScreens& screens,
                    CameraManager* cameras) {
  // The set and the screen come first because nearly all the wiring below reads from them.
  PlaySet set = BuildPlaySet(scene, stage.handRest, stage.handShowcase);
  PlayScreen screen = BuildPlayScreen(screens.canvas);
  WireFilingStep(set, screen.filingPanel, cameras);
  BuildMarbleSet(scene, stage.waterBowl, screens.canvas, cameras);
  MarbleTheDecoratedNail(set.stencilStepHandler);
  eng::GameObject* sequencers = play.gameObject()->CreateChild("PlayPhases");
  // Must run before the decoration, marble button, painting and reward wiring, which are all
  // passed this pointer and would otherwise get whatever it held before.
  play.mPlayPhasesControl = BuildPhases(sequencers, set, screen, stage, screens, cameras);
  decoration_step::Wire(set, screen.decorationUi, play.mPlayPhasesControl, cameras);
  WireMarbleButton(screen.decorationUi, play.mPlayPhasesControl);
  // The values fill PaintingStepPlace by position. Its first four fields share one type, so
  // swapping them in the struct would still compile and quietly mix up the objects. The returned
  // struct holds plain pointers, so dropping it destroys nothing.
  BuildPaintingStep({set.stencilStep, set.stencilStepHandler ? set.stencilStepHandler->usedNail : nullptr, screen.root,
                     screen.decorationPanel, play.mPlayPhasesControl, cameras, screen.decorationUi});
  // The rewards get the all-fingers hand, the same object that play keeps below.
  play.mRewardPhasesControl = BuildRewardPhases(play.gameObject()->CreateChild("RewardPhases"), screens, stage,
                                                set.handModelAllFingers, play.mPlayPhasesControl, cameras);
  play.gamePlayScene = set.root;
  play.fadeIn = screens.fadeIn;
  play.coinsObj = screens.header;
  play.mainCamera = stage.mainCamera;
  play.salonRoom = stage.root;
  play.skinColor = PlaySkinColors();
  play.bgColor = PlayBackdropColors();
  // The same hand the sequencer holds as its mainHand.
  play.handModel1 = set.handModel1;
  play.handModel2 = set.handModel2;
  play.handModelAllFingers = set.handModelAllFingers;
  play.background = set.background;
}
