// The tools screen on the real scene, headless: the lists and their progress, equipping and the
// equipped marks (also after a restart), bad entry ids, and the channel rules.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "engine/ui/Image.h"
#include "meta/ToolsState.h"
#include "meta/ToolsUi.h"
#include "services/ServicesSettings.h"
#include "tests/meta/MetaTestSupport.h"

namespace metatest {
namespace {

// Works the tools screen on a headless Game: it clicks tabs and entries, then compares the
// equipped marks in the scene with the selection in Progress. One table describes the three kinds
// of tool; Entry turns an id into an object name and Marked gathers the ids whose mark shows. The
// screen opens on the stickers, so the other kinds are reached through their tabs first. A second
// Game on the same folder stands for a restart, and a channel name given to the Game selects the
// channel rules.
struct KindCase {
  const char* tab;
  const char* prefix;  // entry names: prefix + 'A', 'B', ...
  int count;
  const char* progress;
  int (Progress::*selected)() const;
};

// Stickers must stay second, because tests below take kKinds[1] for them. The count is also the
// highest id: 8 filers have the ids 1 to 8.
const KindCase kKinds[] = {
    {"filerTab", "Tool_Filing", 8, "progress_filer", &Progress::SelectedFiler},
    {"stickerTab", "Tool_Sticker", 9, "progress_sticker", &Progress::SelectedSticker},
    {"machineTab", "Tool_Machine", 7, "progress_machine", &Progress::SelectedMachine},
};

// Ids start at 1, so filer 3 gives 'A' + 3 - 1 = 'C' and the name Tool_FilingC.
std::string Entry(const KindCase& k, int id) { return std::string(k.prefix) + static_cast<char>('A' + id - 1); }

// The ids of the entries whose equipped mark shows.
std::vector<int> Marked(Game& g, const KindCase& k) {
  // Ids come out in rising order. Comparing with a list of one id therefore proves two things: the
  // new mark is on and no old one was left.
  std::vector<int> ids;
  for (int id = 1; id <= k.count; ++id) {
    if (g.Shown(Entry(k, id) + "/equiped")) ids.push_back(id);
  }
  return ids;
}

TEST(ToolsScreen, AFreshPlayerSeesAllNineStickersWithTheFirstEquipped) {
  ScratchDir dir;
  Game g(dir.path());
  g.Start();
  g.Open<ToolsState>(GameState::Tools);
  EXPECT_TRUE(g.Shown("panel_sticker"));
  EXPECT_TRUE(g.Shown("stickerTab_active"));
  EXPECT_FALSE(g.Shown("panel_filer"));
  EXPECT_FALSE(g.Shown("progress_machine"));
  const KindCase& stickers = kKinds[1];
  for (int id = 1; id <= 9; ++id) {
    // ASSERT, because the lines below look the entry up and use the result directly.
    ASSERT_TRUE(g.Shown(Entry(stickers, id))) << id;
    EXPECT_FALSE(g.Shown(Entry(stickers, id) + "/btn_claim"));
    EXPECT_TRUE(g.FindPath(Entry(stickers, id))->GetComponent<eng::Button>()->interactable);
    // Each entry has its own icon, drawn for its tool.
    auto* img = g.FindPath(Entry(stickers, id) + "/img")->GetComponent<eng::Image>();
    ASSERT_NE(img->sprite, nullptr) << id;
  }
  EXPECT_EQ(Marked(g, stickers), std::vector<int>{1});
  EXPECT_EQ(g.TextOf("progress_sticker/text"), "9/9");
  EXPECT_FLOAT_EQ(g.FindPath("progress_sticker/progress")->GetComponent<eng::Image>()->fillAmount, 1.0f);
  EXPECT_FALSE(g.Shown("MoreGamesButton"));
}

TEST(ToolsScreen, EquippingMovesTheMarkAtOnceAndIsKeptAfterARestart) {
  ScratchDir dir;
  {
    Game g(dir.path());
    g.Start();
    g.Open<ToolsState>(GameState::Tools);
    for (const KindCase& k : kKinds) {
      SCOPED_TRACE(k.tab);
      g.Click(k.tab);
      EXPECT_TRUE(g.Shown(k.progress));
      // The text is owned/total, and a fresh player has them all: "8/8" for filers.
      EXPECT_EQ(g.TextOf(std::string(k.progress) + "/text"), std::to_string(k.count) + "/" + std::to_string(k.count));
      g.Click(Entry(k, 3));
      EXPECT_EQ(Marked(g, k), std::vector<int>{3});
      // A second pick follows, so the mark has to leave an entry chosen by click and not just the
      // one equipped at the start.
      g.Click(Entry(k, k.count));
      EXPECT_EQ(Marked(g, k), std::vector<int>{k.count});
      EXPECT_EQ((Progress::Instance().*k.selected)(), k.count);
    }
    g.rt.RunFrames(1);
  }
  Game again(dir.path());
  again.Start();
  again.Open<ToolsState>(GameState::Tools);
  for (const KindCase& k : kKinds) {
    SCOPED_TRACE(k.tab);
    // Checked before the tab is clicked, so the selection must come from the saved data and not
    // from opening that list.
    EXPECT_EQ((Progress::Instance().*k.selected)(), k.count);
    again.Click(k.tab);
    EXPECT_EQ(Marked(again, k), std::vector<int>{k.count});
  }
}

TEST(ToolsScreen, AnIdThatIsNoToolChangesNothing) {
  ScratchDir dir;
  Game g(dir.path());
  g.Start();
  g.Open<ToolsState>(GameState::Tools);
  ToolsUi* ui = g.Find("ToolsScreen")->GetComponent<ToolsUi>();
  // 10 is one past the last sticker, and "2x" must be refused as a whole, not read as 2.
  for (const char* id : {"", "0", "10", "-1", "abc", "2x", "70000"}) {
    SCOPED_TRACE(id);
    ui->EquipeSticker(id);
    EXPECT_EQ(Progress::Instance().SelectedSticker(), 1);
    EXPECT_EQ(Marked(g, kKinds[1]), std::vector<int>{1});
  }
  // Seven bad ids, one log line each.
  EXPECT_EQ(g.LogLines("Tools: no tool with the id"), 7);
  // The highest valid id still works after the refusals, which fixes the upper limit at 9.
  ui->EquipeSticker("9");
  EXPECT_EQ(Progress::Instance().SelectedSticker(), 9);
}

TEST(ToolsScreen, InTheTestChannelsEveryToolIsClaimedAndTheLastOfEachEquipped) {
  for (const char* channel : {"common", "sucai"}) {
    SCOPED_TRACE(channel);
    ScratchDir dir;
    Game g(dir.path(), channel);
    g.Start();
    g.Open<ToolsState>(GameState::Tools);
    const Progress& p = Progress::Instance();
    EXPECT_EQ(p.SelectedFiler(), 8);
    EXPECT_EQ(p.SelectedSticker(), 9);
    EXPECT_EQ(p.SelectedMachine(), 7);
    // Filers and machines have one stored key per id, and one of each is sampled here; stickers
    // are checked by the size of their unlocked list.
    EXPECT_EQ(g.rt.prefs().GetInt("unlocked_filers3"), 1);
    EXPECT_EQ(g.rt.prefs().GetInt("unlocked_machines7"), 1);
    EXPECT_EQ(p.UnlockedStickers().size(), 9u);
    EXPECT_EQ(Marked(g, kKinds[1]), std::vector<int>{9});
  }
}

// Only in the oppo channels, and only where a more-games address is configured: the game's own
// settings have none, so the button stays hidden rather than open a placeholder.
TEST(ToolsScreen, TheMoreGamesButtonShowsOnlyInTheOppoChannelWithAPageToOpen) {
  struct Case {
    const char* channel;
    const char* address;
    bool shown;
  };
  for (const Case& c : {Case{"oppo", "https://games.salon.example", true}, Case{"oppo_cn", "https://games.salon.example", true},
                        Case{"vivo", "https://games.salon.example", false}, Case{"desktop", "https://games.salon.example", false},
                        Case{"oppo", "", false}}) {
    SCOPED_TRACE(std::string(c.channel) + " " + c.address);
    ScratchDir dir;
    Game g(dir.path(), c.channel);
    ServicesSettings::Current().moreGamesUrl = c.address;
    std::vector<std::string> opened;
    g.rt.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    g.Start();
    g.Open<ToolsState>(GameState::Tools);
    EXPECT_EQ(g.Shown("MoreGamesButton"), c.shown);
    if (!c.shown) continue;
    g.Click("MoreGamesButton");
    EXPECT_EQ(opened, std::vector<std::string>{c.address});
  }
}

TEST(ToolsScreen, BackAndTheBackKeyReturnToTheSalonFront) {
  ScratchDir dir;
  Game g(dir.path());
  g.Start();
  g.Open<ToolsState>(GameState::Tools);
  g.Click("ToolsScreen/BackButton");
  EXPECT_FALSE(g.Shown("ToolsScreen"));
  EXPECT_EQ(dynamic_cast<ToolsState*>(g.flow->CurrentState()), nullptr);
  g.Open<ToolsState>(GameState::Tools);
  // Calls the state directly in place of a key press; true says that the state has dealt with it.
  EXPECT_TRUE(g.flow->CurrentState()->OnBackButtonPressed());
  g.rt.RunFrames(2);
  EXPECT_FALSE(g.Shown("ToolsScreen"));
}

}  // namespace
}  // namespace metatest
