#pragma once
// The screen of the play phases: the row of progress dots with its caption at the top, and one
// panel per phase at the bottom (sanding, powdering and filing with a "ProgressFiller" bar and an
// end message; the decoration panel with the decoration screen).
namespace eng {
class GameObject;
class Image;
}  // namespace eng
class PlayPhasesUi;
class PowderingUiHandler;
class StencilUiHandler;

struct PlayScreen {
  eng::GameObject* root = nullptr;            // "GameplayUi"
  eng::GameObject* pf_stepDot = nullptr;      // the dot template (inactive)
  eng::GameObject* content_stepDot = nullptr; // "StepDots"
  PlayPhasesUi* phasesUi = nullptr;
  eng::GameObject* sandingPanel = nullptr;    // "SandingPanel"
  eng::Image* sandingBar = nullptr;           // its "ProgressFiller"
  eng::GameObject* powderingPanel = nullptr;  // "PowderingPanel"
  eng::Image* powderingBar = nullptr;         // its "ProgressFiller"
  PowderingUiHandler* powderingUi = nullptr;  // the shape and powder choice on it
  eng::GameObject* filingPanel = nullptr;     // "FilingPanel"
  eng::GameObject* decorationPanel = nullptr; // "DecorationPanel"
  StencilUiHandler* decorationUi = nullptr;   // the decoration choices on it
};

// Builds the screen under `canvas`, hidden, below the canvas's later children (header, popups).
PlayScreen BuildPlayScreen(eng::GameObject* canvas);
