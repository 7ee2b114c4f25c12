#pragma once
// A runtime with the UI system and one canvas on a 1080x1920 screen, plus builders of the
// elements the UI tests use.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  UiTest();

  // A root canvas with a 1080x1920 scaler.
  eng::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
  // A child with a rect: anchors and pivot at `anchor`, the given size and anchored position.
  eng::GameObject* MakeRect(eng::GameObject* parent, const std::string& name, glm::vec2 size,
                            glm::vec2 position = {0, 0}, glm::vec2 anchor = {0.5f, 0.5f});
  eng::Image* MakeImage(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0},
                        eng::Color color = {1, 1, 1, 1});
  eng::Button* MakeButton(eng::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 position,
                          int* clicks);
  // Screen point of a rect's centre (after a layout pass).
  glm::vec2 CenterOf(eng::GameObject* object);
  void Frames(int n) { runtime.RunFrames(n); }
  void SetScreen(int w, int h);

  eng::Runtime runtime;
  eng::UiSystem& ui;
  eng::GameObject* canvas = nullptr;
};

// Draws a draw list into an RGBA image the way the GL renderer does (straight alpha blending,
// clip rectangles, textures sampled nearest), over a background colour.
struct SoftImage {
  int width = 0;
  int height = 0;
  std::vector<float> rgba;  // row 0 at the bottom
  eng::Color At(int x, int y) const;
  bool WritePng(const std::filesystem::path& file) const;
};
SoftImage Rasterize(const eng::UiDrawList& list, int width, int height, eng::Color background);

}  // namespace uitest
