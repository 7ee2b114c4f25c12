// The demo overlay end to end without a window: a tap on its button through the input path
// advances the counter and the bars, and the picture drawn from the draw list shows the button
// where the layout puts it. Writes build/ui_demo_*.png for a look.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "content/play/DemoUi.h"
#include "content/ui/UiSprites.h"

namespace {

class DemoUiTest : public uitest::UiTest {
 protected:
  DemoUiTest() {
    canvas->SetActive(false);
    BuildDemoUi(runtime.scene());
    SetScreen(540, 960);
  }
  eng::GameObject* Find(const char* path) {
    eng::Transform* t = runtime.scene().Find("DemoCanvas")->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  uitest::SoftImage Draw() {
    eng::UiDrawList list;
    ui.CollectDrawList(list);
    return uitest::Rasterize(list, 540, 960, eng::mathf::Rgb(250, 236, 240));
  }
};

TEST_F(DemoUiTest, TappingTheButtonAdvancesTheCounterAndTheFillBar) {
  eng::GameObject* button = Find("Card/TapButton");
  ASSERT_NE(button, nullptr);
  const glm::vec2 center = CenterOf(button);
  EXPECT_NEAR(center.x, 270.0f, 0.5f);
  EXPECT_NEAR(center.y, 210.0f, 0.5f);

  auto* counter = Find("Card/CounterText")->GetComponent<eng::Text>();
  auto* bar = Find("Card/ProgressBar/ProgressFiller")->GetComponent<eng::Image>();
  EXPECT_EQ(counter->text, "Taps: 0");
  EXPECT_EQ(bar->fillAmount, 0.0f);
  const uitest::SoftImage before = Draw();

  runtime.input().synthetic().Tap(center);
  Frames(3);
  EXPECT_EQ(counter->text, "Taps: 1");
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.125f);
  for (int i = 0; i < 8; ++i) {
    runtime.input().synthetic().Tap(center);
    Frames(3);
  }
  EXPECT_EQ(counter->text, "Taps: 9");
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.125f);  // full after eight, then round again

  // A tap beside the button changes nothing.
  runtime.input().synthetic().Tap(center + glm::vec2(200, 0));
  Frames(3);
  EXPECT_EQ(counter->text, "Taps: 9");

  runtime.input().synthetic().Tap(center);
  Frames(12);  // the pressed look fades back
  const uitest::SoftImage after = Draw();
  const std::filesystem::path dir = NAILSALON_BINARY_DIR;
  EXPECT_TRUE(before.WritePng(dir / "ui_demo_before.png"));
  EXPECT_TRUE(after.WritePng(dir / "ui_demo_after.png"));

  // The button's pink at its centre line left of the label; the bar's mint at its left end only
  // after the taps.
  const eng::Color pink = eng::mathf::Rgb(245, 150, 186);
  const eng::Color atButton = after.At(270 - 100, 210 + 25);
  EXPECT_NEAR(atButton.r, pink.r, 0.02f);
  EXPECT_NEAR(atButton.g, pink.g, 0.02f);
  EXPECT_NEAR(atButton.b, pink.b, 0.02f);
  const glm::vec2 barLeft{270 - 180 + 12, (560 + 70) * 0.5f};
  const eng::Color mint = eng::mathf::Rgb(130, 214, 190);
  EXPECT_GT(glm::distance(glm::vec3(before.At(int(barLeft.x), int(barLeft.y))), glm::vec3(mint)), 0.1f);
  EXPECT_LT(glm::distance(glm::vec3(after.At(int(barLeft.x), int(barLeft.y))), glm::vec3(mint)), 0.03f);
}

TEST(UiSprites, RoundedRectAndCircleHaveSoftEdgesAndOpaqueInsides) {
  auto rr = MakeRoundedRectSprite(16);
  ASSERT_TRUE(rr && rr->texture);
  const eng::Texture& t = *rr->texture;
  EXPECT_EQ(t.width(), 36);
  EXPECT_EQ(rr->border, glm::vec4(17, 17, 17, 17));
  EXPECT_FLOAT_EQ(t.GetPixel(18, 18).a, 1.0f);  // middle
  EXPECT_FLOAT_EQ(t.GetPixel(0, 0).a, 0.0f);    // outside the corner
  EXPECT_FLOAT_EQ(t.GetPixel(18, 0).a, 0.0f);   // the clear margin
  EXPECT_FLOAT_EQ(t.GetPixel(18, 2).a, 1.0f);   // straight edge, inside
  // Along the corner's diagonal the alpha falls off over about one pixel, not in a step.
  int partial = 0;
  for (int i = 0; i < 18; ++i) {
    const float a = t.GetPixel(i, i).a;
    partial += a > 0.05f && a < 0.95f ? 1 : 0;
  }
  EXPECT_GE(partial, 1);
  EXPECT_LE(partial, 2);

  auto circle = MakeCircleSprite(64);
  const eng::Texture& c = *circle->texture;
  EXPECT_FLOAT_EQ(c.GetPixel(33, 33).a, 1.0f);
  EXPECT_FLOAT_EQ(c.GetPixel(2, 2).a, 0.0f);
  EXPECT_GT(c.GetPixel(33, 1).a, 0.2f);  // top edge of the disc
}

}  // namespace
