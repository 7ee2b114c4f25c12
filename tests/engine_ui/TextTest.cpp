// Text layout with the metric font (narrow glyph = half the size, space = a quarter, Chinese
// and Japanese = a full size): wrapping, alignment, truncation, best fit, and formatting.
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/MetricFont.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/TextLayout.h"

namespace {

// One wrapping example: the input, the width limit in pixels (0 means no limit) and the exact text
// expected on each line.
struct WrapCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtSpacesBetweenWideCharactersAndInsideTooLongWords) {
  // At size 20 a narrow glyph is 10 wide, a space 5 and a wide character 20. So "aaaa bbbb" takes
  // 85 of 100 and "cccc" must move down, while "3日" takes 30 of 45 and "目" would make it 50.
  // Spaces at a break belong to neither line, even three in a row, but an empty line between two
  // newlines is kept.
  const WrapCase cases[] = {
      {"Day 3", 1000, {"Day 3"}},
      {"aaaa bbbb cccc", 100, {"aaaa bbbb", "cccc"}},
      {"aaaa   bbbb", 60, {"aaaa", "bbbb"}},
      {"aaaaaaaaaaaaaaa", 100, {"aaaaaaaaaa", "aaaaa"}},
      {"经营第3日", 60, {"经营第", "3日"}},
      {"3日目 Day", 45, {"3日", "目", "Day"}},
      {"one\ntwo", 1000, {"one", "two"}},
      {"one\n\ntwo", 1000, {"one", "", "two"}},
      {"no wrap at all", 0, {"no wrap at all"}},
  };
  eng::MetricFont font;
  for (const WrapCase& c : cases) {
    eng::TextLayoutSettings s;
    s.pixelSize = 20;
    s.maxWidth = c.width;
    const eng::TextLayoutResult r = eng::LayoutText(font, c.text, s);
    std::vector<std::string> lines;
    for (const auto& l : r.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, c.lines) << c.text << " in " << c.width;
    for (const auto& l : r.lines) {
      // size() counts bytes, so the check skips empty lines and single ASCII characters; a lone
      // Chinese character has three bytes and is still checked.
      if (c.width > 0 && l.text.size() > 1) {
        EXPECT_LE(l.width, c.width) << l.text;
      }
    }
  }
}

TEST(TextLayout, MalformedUtf8NeitherCrashesNorLosesTheRest) {
  eng::MetricFont font;
  eng::TextLayoutSettings s;
  s.pixelSize = 20;
  // The bytes E7 BB begin a three-byte character whose last byte is absent. "cd" is a separate
  // literal because c and d are hex digits and would otherwise be read as part of the \xBB escape.
  const eng::TextLayoutResult r = eng::LayoutText(font, std::string("ab\xE7\xBB") + "cd", s);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_NE(r.lines[0].text.find("cd"), std::string::npos);
}

class TextTest : public uitest::UiTest {
 protected:
  // Returns the component for further setup; the label object stays a child of the canvas.
  eng::Text* MakeText(const std::string& s, glm::vec2 size, int fontSize = 20) {
    auto* t = MakeRect(canvas, "Label", size)->AddComponent<eng::Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
};

TEST_F(TextTest, AlignmentPlacesTheLineInTheRect) {
  eng::Text* t = MakeText("aaaa", {200, 100});
  struct Case {
    eng::TextAnchor anchor;
    // Four glyphs of 10 give the width 40, and 1.2 times size 20 gives the height 24. Upper left
    // therefore starts at y 50 - 24 = 26, and lower right at x 100 - 40 = 60.
    glm::vec2 lowerLeft;  // of the 40x24 line in the rect's space (rect from -100,-50)
  };
  const Case cases[] = {
      {eng::TextAnchor::UpperLeft, {-100, 26}},   {eng::TextAnchor::MiddleCenter, {-20, -12}},
      {eng::TextAnchor::LowerRight, {60, -50}},   {eng::TextAnchor::UpperCenter, {-20, 26}},
  };
  for (const Case& c : cases) {
    t->alignment = c.anchor;
    eng::UiMesh mesh;
    t->PopulateMesh(mesh, {-100, -50, 200, 100}, 1.0f);
    ASSERT_EQ(mesh.parts().size(), 1u);
    // Starts far above any real coordinate, so the minimum over the vertices ends as the lower
    // left corner of the line.
    glm::vec2 lo(1e9f);
    for (const auto& v : mesh.parts()[0].vertices) lo = glm::min(lo, v.position);
    EXPECT_EQ(lo, c.lowerLeft) << static_cast<int>(c.anchor);
    EXPECT_TRUE(mesh.parts()[0].pixelSnap);
  }
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFitAndOverflowKeepsThem) {
  eng::Text* t = MakeText("aaaa bbbb cccc", {50, 50});
  // Two words need 85, so at width 50 each word gets its own line. Three lines would take 72 of
  // the 50 available, so the third is dropped.
  EXPECT_EQ(t->LayoutFor({0, 0, 50, 50}, 1.0f).lines.size(), 2u);  // 24 + 24 fit in 50
  t->verticalOverflow = eng::Text::VerticalWrap::Overflow;
  EXPECT_EQ(t->LayoutFor({0, 0, 50, 50}, 1.0f).lines.size(), 3u);
  t->horizontalOverflow = eng::Text::HorizontalWrap::Overflow;
  // Without a width limit there is no wrapping, so the three words share one line.
  EXPECT_EQ(t->LayoutFor({0, 0, 50, 50}, 1.0f).lines.size(), 1u);
  // Even a rect too short for one line shows the first line.
  t->horizontalOverflow = eng::Text::HorizontalWrap::Wrap;
  t->verticalOverflow = eng::Text::VerticalWrap::Truncate;
  EXPECT_EQ(t->LayoutFor({0, 0, 50, 10}, 1.0f).lines.size(), 1u);
}

TEST_F(TextTest, BestFitFindsTheLargestSizeThatFits) {
  eng::Text* t = MakeText("aaaa bbbb cccc", {100, 30});
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 10;
  t->resizeTextMaxSize = 40;
  // One line of 6.5 x size fits 100 up to size 15; two lines of 1.2 x size need size 12 or less.
  EXPECT_EQ(t->appliedFontSize({0, 0, 100, 30}, 1.0f), 15);
  // With height to spare, wrapping lets the maximum win: at size 40 each word is 80 wide and three
  // lines take 144 of 300.
  EXPECT_EQ(t->appliedFontSize({0, 0, 100, 300}, 1.0f), 40);
  EXPECT_EQ(t->appliedFontSize({0, 0, 5, 5}, 1.0f), 10);  // never below the minimum
}

TEST_F(TextTest, LaysOutAtTheScreenPixelSizeAndKeepsTheSameLinesAtHalfScale) {
  eng::Text* t = MakeText("aaaa bbbb cccc", {100, 100});
  const auto full = t->LayoutFor({0, 0, 100, 100}, 1.0f);
  // At scale 0.5 both the glyphs and the wrap width halve, so the breaks must fall in the same
  // places; otherwise text would reflow between screen sizes.
  const auto half = t->LayoutFor({0, 0, 100, 100}, 0.5f);
  EXPECT_EQ(full.pixelSize, 20);
  EXPECT_EQ(half.pixelSize, 10);
  ASSERT_EQ(full.lines.size(), half.lines.size());
  for (std::size_t i = 0; i < full.lines.size(); ++i) EXPECT_EQ(full.lines[i].text, half.lines[i].text);
  // The preferred width ignores wrapping: 12 glyphs of 10 plus 2 spaces of 5 make 130, although
  // the rect is 100 wide.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 130.0f);
}

TEST_F(TextTest, RasterisedLinesAreSharedAcrossColoursAndTintedByVertexColour) {
  // The cache of drawn lines is shared by the whole process, so it is emptied to keep earlier
  // tests from affecting this one.
  eng::Fonts::ClearCache();
  eng::Text* red = MakeText("Tap me", {300, 50});
  red->color = {1, 0, 0, 1};
  eng::Text* blue = MakeText("Tap me", {300, 50});
  blue->color = {0, 0, 1, 1};
  eng::UiDrawList list;
  ui.CollectDrawList(list);
  ASSERT_EQ(list.batches.size(), 1u);  // one texture for both labels
  ASSERT_NE(list.batches[0].texture, nullptr);
  // Labels are collected in creation order, so the first vertex belongs to the red label and the
  // last to the blue one.
  EXPECT_EQ(list.batches[0].vertices.front().color, red->color);
  EXPECT_EQ(list.batches[0].vertices.back().color, blue->color);
  // Glyph quads land on whole pixels.
  for (const auto& v : list.batches[0].vertices) EXPECT_FLOAT_EQ(v.position.x, std::round(v.position.x));
}

TEST(TextFormat, FormatsNumberedPlaceholders) {
  EXPECT_EQ(eng::FormatText("Day {0}", 3), "Day 3");
  EXPECT_EQ(eng::FormatText("{0} : {1} of {2}", "Sanding", 1, 4), "Sanding : 1 of 4");
  EXPECT_EQ(eng::FormatText("{0}%", 45), "45%");
  EXPECT_EQ(eng::FormatText("Level {0} of {1}", 1, 5), "Level 1 of 5");
  EXPECT_EQ(eng::FormatText("{0}{0}", "ab"), "abab");
  // Doubled braces stand for literal ones, so the 0 between them is not a placeholder.
  EXPECT_EQ(eng::FormatText("{{0}} {0}", 7), "{0} 7");
  EXPECT_EQ(eng::FormatText("{1} {x} {", 7), "{1} {x} {");  // nothing to put there: kept
  EXPECT_EQ(eng::FormatText("{0:N0}", 12), "12");
  // Both values are exact in binary, so the expected text does not depend on rounding.
  EXPECT_EQ(eng::FormatText("{0} {1}", 2.5, 0.125f), "2.5 0.125");
  EXPECT_EQ(eng::FormatText("经营第{0}日", 3), "经营第3日");
}

}  // namespace
