// The items screen lists on which day every nail shape and powder becomes available.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/Text.h"
#include "framework/PopupManager.h"
#include "tests/hub/HubTestSupport.h"
#include "hub/ItemsPopupUi.h"
#include "hub/ItemsState.h"

namespace hubtest {
namespace {

// The popup's text is compared with this string as a whole, so the order of the days, the
// underscores and the newline after the last entry all count.
const char* const kList =
    "Oval on Day 1\nPeach on Day 1\nPink on Day 1\nStiletto on Day 1\nLavender on Day 2\nCoffin on Day 3\n"
    "Pastel_Blue on Day 4\nLipstick on Day 4\nCopper_Glitter on Day 5\nMountain_Peak on Day 6\n"
    "Neon_Yellow on Day 7\nEdge on Day 8\nPink_Ombre on Day 8\nDiamond_Black on Day 10\n"
    "Stiletto_Square on Day 12\nClassic_White on Day 13\nMidnight_Blue on Day 15\nAstral_Pink on Day 16\n"
    "Green_Escape on Day 18\nBeach_Vibe on Day 20\n";

TEST_F(HubTest, TheItemsListHasTwentyLinesWhateverThePlayersProgress) {
  // A new player at level 2 and one at level 40 must get the same text, so the list cannot depend
  // on progress.
  for (int level : {2, 40}) {
    progress().SetCurrentLevel(level);
    EXPECT_EQ(ItemsPopupUi::BuildList(), kList) << "level " << level;
  }
  // getline yields no extra empty line for the newline that ends the text, so the count is the
  // number of entries.
  std::istringstream lines(kList);
  int count = 0;
  for (std::string line; std::getline(lines, line);) ++count;
  EXPECT_EQ(count, 20);
}

TEST_F(HubTest, TheNailShapesButtonOpensTheListAndBackLandsOnTheHub) {
  progress().SetCurrentLevel(5);
  Start();
  rt.RunSeconds(1.0f);
  ui->PlayerEntered();
  // The second visit proves that leaving with the back key lets the screen open again.
  for (int visit = 0; visit < 2; ++visit) {
    Click("NailShapesButton");
    ASSERT_NE(dynamic_cast<ItemsState*>(flow->CurrentState()), nullptr);
    auto* popup = dynamic_cast<ItemsPopupUi*>(PopupManager::Instance()->Top());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mText->text, kList);
    EXPECT_TRUE(Find("CoinPill")->activeInHierarchy());  // the coin counter stays
    rt.input().synthetic().KeyTap(eng::Key::Escape);
    rt.RunFrames(3);
    EXPECT_TRUE(HubCurrent());
    EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);
  }
  // The popup's own close button must end in the same state as the back key: hub current, no popup
  // left open.
  Click("NailShapesButton");
  Click("CloseButton");
  EXPECT_TRUE(HubCurrent());
  EXPECT_EQ(PopupManager::Instance()->OpenCount(), 0);
}

}  // namespace
}  // namespace hubtest
