// The game tables, the enumeration names and the Item / Tool value types.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "progress/Config.h"
#include "progress/Item.h"
#include "progress/Progress.h"
#include "progress/Tool.h"
#include "ProgressTestSupport.h"

using progress_test::MakeRuntime;

// Pins the table's length, both end rows and the split: 49 requests ask for a nail shape, which
// leaves 56 of the 105 for powder.
TEST(ConfigTables, CustomerRequestsEndsAndSplit) {
  ASSERT_EQ(Config::CUSTOMER_REQUESTS.size(), 105u);
  EXPECT_EQ(Config::CUSTOMER_REQUESTS.front(),
            (CustomerRequest{NailShape::Oval, Powder::Peach, StencilColor::White, true, false}));
  EXPECT_EQ(Config::CUSTOMER_REQUESTS.back(),
            (CustomerRequest{NailShape::Mountain_Peak, Powder::Pastel_Blue, StencilColor::Red_White, false, true}));
  int nailRequests = 0;
  for (const CustomerRequest& r : Config::CUSTOMER_REQUESTS) {
    // Two bools that differ mean one is set and the other clear, so a request with both or neither
    // fails.
    EXPECT_NE(r.isNailInRequest, r.isPowderInRequest) << "exactly one flag per request";
    nailRequests += r.isNailInRequest ? 1 : 0;
  }
  EXPECT_EQ(nailRequests, 49);
}

// Every customer only asks for things the player already owns at that level.
TEST(ConfigTables, EveryRequestIsUnlockedByItsLevel) {
  for (int level = 1; level <= Config::TOTAL_LEVELS; ++level) {
    // Each level gets a fresh runtime from a save holding just that level, so no unlock carries
    // over from the one before. The variable keeps the runtime alive during the checks.
    auto runtime = MakeRuntime(R"({"currentLevel":)" + std::to_string(level) + "}");
    Progress& progress = Progress::Instance();
    const CustomerRequest request = progress.GetNextCustomerRequest();
    // Levels count from 1 and the table from 0: level 1 takes row 0.
    EXPECT_EQ(request, Config::CUSTOMER_REQUESTS[static_cast<std::size_t>(level - 1)]);
    // Only Unlocked passes; an item that is Unclaimed at this level fails just as a Locked one
    // does.
    EXPECT_EQ(progress.GetNailShapeStatus(request.nailShape), ItemStatus::Unlocked) << "level " << level;
    EXPECT_EQ(progress.GetPowderStatus(request.powder), ItemStatus::Unlocked) << "level " << level;
  }
}

TEST(ConfigTables, UnlockTablesNameEveryThingOnceInAscendingOrder) {
  // The bool holds the kind, since the first nail shape and the first powder share the number 0
  // and would otherwise merge into one entry.
  std::set<std::pair<bool, int>> items;
  int previous = 0;
  for (const ItemUnlockLevel& e : Config::ITEM_UNLOCK_LEVELS) {
    // Checked before any part is read, because reading an absent part answers the first value and
    // would enter the wrong thing in the set.
    ASSERT_TRUE(e.item.IsValid());
    items.insert(e.item.IsNailShape() ? std::pair{true, static_cast<int>(e.item.NailShape())}
                                      : std::pair{false, static_cast<int>(e.item.Powder())});
    // Equal levels are allowed, so several things may unlock together; only a step back fails.
    EXPECT_GE(e.level, previous);
    previous = e.level;
  }
  // As many different entries as there are shapes and powders together, so none of them lacks an
  // unlock level.
  EXPECT_EQ(items.size(), static_cast<std::size_t>(NAIL_SHAPE_COUNT + POWDER_COUNT));
  EXPECT_EQ(Config::ITEM_UNLOCK_LEVELS.back().level, 91);

  std::set<std::pair<int, int>> tools;
  // The tools form a table of their own, so the order check starts over from 0.
  previous = 0;
  for (const ToolUnlockLevel& e : Config::TOOL_UNLOCK_LEVELS) {
    ASSERT_TRUE(e.tool.IsValid());
    // The first number marks the kind, 0 filer, 1 sticker, 2 machine, which keeps equal
    // enumeration numbers of different kinds apart.
    if (e.tool.IsFiller()) tools.insert({0, static_cast<int>(e.tool.Filer())});
    if (e.tool.IsSticker()) tools.insert({1, static_cast<int>(e.tool.Sticker())});
    if (e.tool.IsMachine()) tools.insert({2, static_cast<int>(e.tool.Machine())});
    EXPECT_GE(e.level, previous);
    previous = e.level;
  }
  EXPECT_EQ(tools.size(), static_cast<std::size_t>(FILING_COUNT + STICKER_COUNT + MACHINE_COUNT));
}

// A colour is a pair of hex strings, and a plain one repeats the same string in both halves. The
// comparison is by text, so the case of the letters counts. A number outside the enumeration gets
// a fallback pair: that of None for stencils, white for powders.
TEST(ConfigTables, HexColourLookups) {
  using Pair = std::pair<std::string_view, std::string_view>;
  EXPECT_EQ(Config::ReturnStencilHexColor(StencilColor::None), (Pair{"#F5E9E9", "#F5E9E9"}));
  EXPECT_EQ(Config::ReturnStencilHexColor(StencilColor::Red_White), (Pair{"#DE040E", "#FDFBFB"}));
  EXPECT_EQ(Config::ReturnStencilHexColor(StencilColor::Black), (Pair{"#2b2036", "#2b2036"}));
  EXPECT_EQ(Config::ReturnStencilHexColor(static_cast<StencilColor>(40)), (Pair{"#F5E9E9", "#F5E9E9"}));
  EXPECT_EQ(Config::ReturnPowderHexColors(Powder::Midnight_Blue), (Pair{"#1567e0", "#2a2a30"}));
  EXPECT_EQ(Config::ReturnPowderHexColors(static_cast<Powder>(13)), (Pair{"#ffffff", "#ffffff"}));
}

// The offsets are compared exactly, component by component. Numbers outside the enumeration, above
// or below it, must answer all zeros instead of another shape's row.
TEST(ConfigTables, TilingOffsets) {
  EXPECT_EQ(Config::ReturnNailTilingOffset(NailShape::Oval), glm::vec4(1.3f, 1.04f, -0.11f, -0.12f));
  EXPECT_EQ(Config::ReturnNailTilingOffset(NailShape::Stiletto_Square), glm::vec4(1.54f, 0.76f, -0.25f, 0.12f));
  EXPECT_EQ(Config::ReturnNailTilingOffset(static_cast<NailShape>(7)), glm::vec4(0.0f));
  EXPECT_EQ(Config::ReturnNailTilingOffset(static_cast<NailShape>(-1)), glm::vec4(0.0f));
}

// Names double as asset names: every value must read back from its own name.
template <class E, class Parse>
void ExpectNamesRoundTrip(int count, Parse parse, const char* first, const char* last) {
  std::set<std::string> seen;
  for (int i = 0; i < count; ++i) {
    const std::string name = ToString(static_cast<E>(i));
    // The assertion leaves only this helper, so the calling test goes on with its next
    // enumeration.
    ASSERT_FALSE(name.empty()) << i;
    // insert reports false when the name is already there, which catches two values sharing a
    // name.
    EXPECT_TRUE(seen.insert(name).second) << name;
    // The parser returns an optional; an empty one equals no value, so a name it doesn't know
    // fails here too.
    EXPECT_EQ(parse(name), static_cast<E>(i)) << name;
  }
  // Pinning both end names catches a reordering that the round trip alone would accept.
  EXPECT_STREQ(ToString(static_cast<E>(0)), first);
  EXPECT_STREQ(ToString(static_cast<E>(count - 1)), last);
  // One past the last value must give an empty name, and the parser in turn must refuse an empty
  // one.
  EXPECT_STREQ(ToString(static_cast<E>(count)), "");
  EXPECT_FALSE(parse("").has_value());
  // The whole name has to match: "Ovalx" must not be read as Oval.
  EXPECT_FALSE(parse(std::string(first) + "x").has_value());
}

TEST(GameEnums, NamesRoundTrip) {
  ExpectNamesRoundTrip<NailShape>(NAIL_SHAPE_COUNT, ParseNailShape, "Oval", "Stiletto_Square");
  ExpectNamesRoundTrip<Powder>(POWDER_COUNT, ParsePowder, "Peach", "Beach_Vibe");
  ExpectNamesRoundTrip<StencilColor>(STENCIL_COLOR_COUNT, ParseStencilColor, "None", "Red_White");
  ExpectNamesRoundTrip<VipStencilColor>(VIP_STENCIL_COLOR_COUNT, ParseVipStencilColor, "BlueTeal", "YellowRed");
  ExpectNamesRoundTrip<Filing>(FILING_COUNT, ParseFiling, "FilingA", "FilingH");
  ExpectNamesRoundTrip<Sticker>(STICKER_COUNT, ParseSticker, "StickerA", "StickerI");
  ExpectNamesRoundTrip<Machine>(MACHINE_COUNT, ParseMachine, "MachineA", "MachineG");
  ExpectNamesRoundTrip<Interior>(INTERIOR_COUNT, ParseInterior, "InteriorA", "InteriorF");
  ExpectNamesRoundTrip<Wall>(WALL_COUNT, ParseWall, "WallA", "WallF");
  ExpectNamesRoundTrip<Floor>(FLOOR_COUNT, ParseFloor, "FloorA", "FloorF");
  ExpectNamesRoundTrip<ItemStatus>(ITEM_STATUS_COUNT, ParseItemStatus, "Locked", "Unclaimed");
  EXPECT_STREQ(ToString(StencilColor::Yellow_Orange_Red), "Yellow_Orange_Red");
  // The number itself is fixed as well. Red_White is also the last value in the round trip above,
  // so STENCIL_COLOR_COUNT has to be 20.
  EXPECT_EQ(static_cast<int>(StencilColor::Red_White), 19);
}

TEST(ItemValue, KindsAndNames) {
  // A default item holds neither kind; it must not pass for the first shape or powder, whose
  // number is 0.
  EXPECT_FALSE(Item().IsValid());
  EXPECT_FALSE(Item().IsNailShape());
  EXPECT_FALSE(Item().IsPowder());

  const Item shape(NailShape::Stiletto_Square);
  EXPECT_TRUE(shape.IsValid());
  EXPECT_TRUE(shape.IsNailShape());
  EXPECT_FALSE(shape.IsPowder());
  EXPECT_EQ(shape.NailShape(), NailShape::Stiletto_Square);
  // The display name puts a space where the enumeration name has an underscore.
  EXPECT_EQ(shape.NailName(), "Stiletto Square");
  EXPECT_EQ(Item(NailShape::Mountain_Peak).NailName(), "Mountain Peak");

  const Item powder(Powder::Pastel_Blue);
  EXPECT_TRUE(powder.IsPowder());
  EXPECT_EQ(powder.Powder(), Powder::Pastel_Blue);
  EXPECT_EQ(powder.PowderName(), "Pastel Blue");
  EXPECT_NE(Item(NailShape::Oval), Item(Powder::Peach));  // same number, different kinds
}

TEST(ItemValue, ReadingTheAbsentPartIsLoggedAndAnswersTheFirstValue) {
  // The runtime's memory log is where the errors of the wrong reads below are looked up.
  auto runtime = MakeRuntime();
  const Item powder(Powder::Pink);
  EXPECT_EQ(powder.NailShape(), NailShape::Oval);
  // The name of an absent shape is empty, not "Oval", although the value read above falls back to
  // Oval.
  EXPECT_EQ(powder.NailName(), "");
  EXPECT_EQ(Item().Powder(), Powder::Peach);
  // One message for each wrong read: NailShape and NailName on the powder, then Powder on the
  // empty item.
  EXPECT_EQ(runtime->memoryLog().Count("Item: asked for the"), 3);
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "nail shape of an item that holds none"));
}

TEST(ToolValue, KindsAndAbsentParts) {
  auto runtime = MakeRuntime();
  EXPECT_FALSE(Tool().IsValid());
  const Tool filer(Filing::FilingC), sticker(Sticker::StickerD), machine(Machine::MachineG);
  // A tool answers yes to its own kind only, so the three questions can be asked in any order.
  EXPECT_TRUE(filer.IsFiller() && !filer.IsSticker() && !filer.IsMachine());
  EXPECT_TRUE(sticker.IsSticker() && !sticker.IsFiller());
  EXPECT_TRUE(machine.IsMachine() && machine.IsValid());
  EXPECT_EQ(filer.Filer(), Filing::FilingC);
  EXPECT_EQ(sticker.Sticker(), Sticker::StickerD);
  EXPECT_EQ(machine.Machine(), Machine::MachineG);
  // Asking a filer for its machine falls back to the first machine and logs an error, the same
  // rule as for items.
  EXPECT_EQ(filer.Machine(), Machine::MachineA);
  EXPECT_TRUE(runtime->memoryLog().Contains(eng::LogLevel::Error, "Tool: asked for the machine"));
}
