#pragma once
// The polish painting of the decoration phase, as the player sees it: on the table the nail that
// takes the paint, the polish brush, the blur brush, the stripe tool and the reveal tool of
// layered nails, the bottle; on the screen the colour buttons with the finish and undo buttons,
// the three stripe markers of a master class, the blur pass's panel and the free-painting button.
//
// The tools ride on a track laid along the worked nail (+z from the cuticle to the tip, +y up out
// of the nail, 7 track units from cuticle to tip), so their travel reads the same on any hand.
namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class CameraManager;
class LayeredNailPaintableTool;
class LayeredNailStartButton;
class PaintableBlurToolView;
class PaintableController;
class PaintableNailView;
class PaintableStartButtonView;
class PlayPhasesControl;
class StencilUiHandler;
class TextureRevealStepController;
class TextureRevealTool;

struct PaintingStep {
  eng::GameObject* root = nullptr;              // "PaintingStep", inside the decoration step
  eng::GameObject* controllerObject = nullptr;  // "PaintableController", hidden until a start
  PaintableController* controller = nullptr;
  eng::GameObject* nailParent = nullptr;        // its first child is the painted nail
  PaintableNailView* nailView = nullptr;
  eng::Transform* track = nullptr;              // the tools' frame along the nail
  PaintableBlurToolView* blurTool = nullptr;
  LayeredNailPaintableTool* stripeTool = nullptr;
  TextureRevealTool* revealTool = nullptr;
  TextureRevealStepController* reveal = nullptr;

  eng::GameObject* panel = nullptr;             // "PaintingPanel"
  eng::GameObject* colorButtons = nullptr;      // the row the colour buttons are made in
  eng::GameObject* btnFinish = nullptr;
  eng::GameObject* btnUndo = nullptr;
  eng::GameObject* colorStep = nullptr;         // "ColorSteps"
  eng::GameObject* blurPanel = nullptr;         // "BlurPanel"
  eng::GameObject* btnBlurFinish = nullptr;
  eng::GameObject* btnFreePainting = nullptr;   // the decoration screen's free-painting button
  PaintableStartButtonView* startButton = nullptr;
  LayeredNailStartButton* layeredStart = nullptr;
};

struct PaintingStepPlace {
  eng::GameObject* decorationStep = nullptr;   // shown for the whole decoration phase
  eng::GameObject* standInNail = nullptr;      // the decoration step's nail: where the paint goes
  eng::GameObject* screenRoot = nullptr;       // the play screen
  eng::GameObject* decorationPanel = nullptr;  // the decoration screen's panel (hidden on a start)
  PlayPhasesControl* phases = nullptr;
  CameraManager* cameras = nullptr;
  StencilUiHandler* decorationUi = nullptr;    // its free-painting button and layered-nail hand-over
};

// Builds the painting and hangs it on the decoration screen: the free-painting button starts it,
// and master classes are handed over to the layered-nail starter.
PaintingStep BuildPaintingStep(const PaintingStepPlace& place);
