/*
 * Drives the terrain page as a designer would: the tests open it, send button commands, type into
 * fields or choose menu items, then check the terrain records, control states and drawn pixels.
 * Edits stay in the page's state until a later command or state query stores them in the current
 * type's record, so the tests send one before they read a rule byte. Page state is global and
 * outlives a closed screen, which is why the fixture resets it on both sides of a test.
 */
#include "editor/map/terrain/terrain_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/game_database.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/editor_page_fixture.h"
#include "editor/map/terrain/terrain_page_state.h"
#include "editor/map/terrain/terrain_picker.h"
#include "support/graphics/picture_pixels.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel::test {
namespace {

// The fields of sub-page n share the id -99 + n, so one state query covers the whole group.
// Sub-page 2 therefore has -97.
constexpr int16_t kTerrainDataFields = -99;
constexpr int16_t kTerrainHexsideFields = -98;
constexpr int16_t kTerrainLaneFields = -96;

class TerrainPageTest : public EditorPageTest {
protected:
  void SetUp() override {
    EditorPageTest::SetUp();
    resetTerrainPageState();
  }
  void TearDown() override {
    // A test may end with a text entry still open, so it is cancelled before the page state and
    // the screen behind it are reset.
    cancelTextEntry();
    resetTerrainPageState();
    EditorPageTest::TearDown();
  }

  static void openPage() {
    openTerrainPage(kTerrainScreen);
    // Control 64 is the first sub-page's button, so finding it shows that the controls were built.
    // A failed assertion here leaves only this helper, not the test that called it.
    ASSERT_NE(findScreenControl(64), nullptr) << "the page did not open";
  }

  static TerrainPageState& page() { return terrainPageState(); }
  static TerrainTypeRecord& type(int index) { return gameDatabase().terrainTypes.at(static_cast<size_t>(index)); }
  // Reads the record by byte offset, so the tests pin down where a rule is stored and not just
  // which member holds it.
  static uint8_t ruleByte(int index, size_t offset) { return reinterpret_cast<const uint8_t*>(&type(index))[offset]; }
  static int16_t command(int16_t id) { return handleTerrainCommand(id, 0); }
  // The picker button of slot k.
  static int16_t slotButton(int16_t slot) { return static_cast<int16_t>(79 + slot); }

  // The field of a sub-page's fields at its place in the 1024 x 768 layout.
  static ControlRecord& field(int16_t page, int16_t x, int16_t y) {
    ControlRecord* found = nullptr;
    forEachControl(screenState().table, [&](ControlRecord& control) {
      // The id is shared by the whole group, so the position picks out the field. Static text is
      // passed over, so that a caption cannot be taken for it.
      if (control.id == page && control.x == x && control.y == y && control.kind != kControlStaticText)
        found = &control;
    });
    EXPECT_NE(found, nullptr) << "no field at " << x << ", " << y;
    // Gives a failed search something valid to refer to after the failure is recorded.
    static ControlRecord none;
    return found != nullptr ? *found : none;
  }

  // What a press on the field and the keys do; the entry is still open.
  static void typeInto(ControlRecord& control, const std::string& keys) {
    beginTextEntry(control);
    for (const char key : keys) handleTextEntryKey(key);
  }

  // What choosing the item of the field's pop-up menu stores.
  static void choose(ControlRecord& control, int item) {
    *control.value = static_cast<uint8_t>(control.items[item].id);
  }
};

TEST_F(TerrainPageTest, TheFirstVisitShowsTypeOneAndIllegalTerrainIsReachedFromItsButtonOnly) {
  openPage();
  EXPECT_EQ(page().currentType, 1);
  EXPECT_EQ(page().subPage, 0);
  EXPECT_EQ(queryTerrainControlState(kTerrainDataFields), kControlStateNormal);
  EXPECT_EQ(queryTerrainControlState(kTerrainHexsideFields), kControlStateHidden);
  EXPECT_EQ(terrainPickerLabel(page(), 0).text, "Illegal Terrain");
  // Button 37 goes to the previous type and 36 to the next; at type 1 there is no previous one.
  EXPECT_EQ(queryTerrainControlState(37), kControlStateDisabled);

  EXPECT_EQ(command(slotButton(0)), kAnswerHandled);
  EXPECT_EQ(page().currentType, 0);
  // The button of the type on show is disabled, and the others can be pressed.
  EXPECT_EQ(queryTerrainControlState(slotButton(0)), kControlStateDisabled);
  EXPECT_EQ(queryTerrainControlState(slotButton(1)), kControlStateNormal);
  EXPECT_EQ(queryTerrainControlState(37), kControlStateDisabled);
  EXPECT_EQ(queryTerrainControlState(36), kControlStateNormal);
  command(36);
  EXPECT_EQ(page().currentType, 1);
  command(37);
  EXPECT_EQ(page().currentType, 1) << "previous never reaches type 0";
}

TEST_F(TerrainPageTest, AFirstSwitchSelectsTheNearestTypeOfTheSubPageALaterOneTheTypeLastUsed) {
  openPage();
  command(slotButton(5));
  ASSERT_EQ(page().currentType, 5);
  struct Step {
    int16_t button;
    int16_t type;
  };
  // The first three steps go to the nearest type: from 5 to 16, from 16 to 21, then from 21 to 20,
  // which is 1 away where 27 is 6 away. The last three return to the types each sub-page showed
  // before.
  const Step steps[] = {{65, 16}, {67, 21}, {66, 20}, {64, 5}, {65, 16}, {67, 21}};
  for (const Step& step : steps) {
    EXPECT_EQ(command(step.button), kAnswerHandled);
    EXPECT_EQ(page().subPage, step.button - 64);
    EXPECT_EQ(page().currentType, step.type) << "after button " << step.button;
    EXPECT_EQ(queryTerrainControlState(static_cast<int16_t>(-99 + step.button - 64)), kControlStateNormal);
  }
}

TEST_F(TerrainPageTest, GoBackReturnsToTheMapFunctionsAndTheNextVisitOpensWhereThisOneEnded) {
  openPage();
  command(67);
  // Slot 2 of the lanes is type 21 + 2 = 23.
  command(slotButton(2));
  ASSERT_EQ(page().currentType, 23);
  EXPECT_EQ(command(75), kAnswerScreenClosed);
  EXPECT_EQ(screen_.requestedScreens, (std::vector<int32_t>{30}));
  EXPECT_EQ(isModalMode(), 0);
  // The page state is deliberately not reset between the visits, since the second one must find
  // the sub-page and type there.
  closeScreen();

  openPage();
  EXPECT_EQ(page().subPage, 3);
  EXPECT_EQ(page().currentType, 23);
  EXPECT_EQ(isModalMode(), 1);
}

TEST_F(TerrainPageTest, ATypedRedIsStoredAndShownAtTheNextStateQuery) {
  type(3) = TerrainTypeRecord{};
  type(3).green = 40;
  type(3).blue = 60;
  openPage();
  command(slotButton(3));
  typeInto(field(kTerrainDataFields, 240, 550), "200");
  endTextEntry();
  EXPECT_EQ(type(3).red, 0) << "nothing is stored before the query";

  // The query does more than answer: it stores the typed value and repaints the colour sample.
  // With red 200, green 40 and blue 60 the sample becomes 0xC8283C.
  queryTerrainControlState(36);
  EXPECT_EQ(type(3).red, 200);
  EXPECT_EQ(type(3).green, 40);
  GraphicsSystem& graphics = view_.graphics();
  EXPECT_EQ(surfacePixel(graphics, 12, 690 + 20, 546 + 17), displayPixel(graphics, 0xC8283C));
}

TEST_F(TerrainPageTest, ALanePastedOnAHexTerrainCopiesEveryRuleByteAndTheName) {
  TerrainTypeRecord lane;
  auto* bytes = reinterpret_cast<uint8_t*>(&lane);
  // The bytes run from 1 to 100, all different and none zero, so a byte left out or shifted by the
  // paste would show in the comparison.
  for (size_t offset = 0; offset < 100; ++offset) bytes[offset] = static_cast<uint8_t>(offset + 1);
  lane.name = "Ferry to the Island";
  type(22) = lane;
  openPage();
  // Paste (40) stays disabled until a copy (39) has been made. The copy outlasts the change of
  // sub-page and type that follows.
  EXPECT_EQ(queryTerrainControlState(40), kControlStateDisabled);
  command(67);
  command(slotButton(1));
  ASSERT_EQ(page().currentType, 22);
  command(39);
  command(64);
  command(slotButton(7));
  EXPECT_EQ(queryTerrainControlState(40), kControlStateNormal);
  EXPECT_EQ(command(40), kAnswerHandled);
  EXPECT_EQ(type(7), lane);
  EXPECT_EQ(page().currentType, 7);
  EXPECT_EQ(std::string(page().nameText.data()), "Ferry to the Island");
  EXPECT_EQ(type(22), lane);
}

TEST_F(TerrainPageTest, TankNotLegalOnAHexTerrainSetsTheGoodGroundByteOnly) {
  openPage();
  TerrainTypeRecord expected = type(1);
  expected.moveIllegalGood[4] = 1;
  ASSERT_EQ(ruleByte(1, 14), 0);
  // Columns of this row are 80 pixels apart, so this is the field of index 4, and its byte is 10 +
  // 4 = 14.
  choose(field(kTerrainDataFields, 160 + 80 * 4, 370), 1);
  // Button 70 has no action of its own, but its command stores the pending fields, which makes it
  // a way to save without leaving the type.
  command(70);
  EXPECT_EQ(ruleByte(1, 14), 1);
  EXPECT_EQ(type(1), expected) << "byte 48 and the rest keep their values";
}

TEST_F(TerrainPageTest, TheAxisGoodGroundTableAtListIndexThreeStoresFourInByteTwentyFour) {
  gameDatabase().crts = std::vector<CrtRecord>(5);
  gameDatabase().crts[1].reserved1 = 2;  // the Allies' alone: not in the Axis list
  openPage();
  ControlRecord& axisGood = field(kTerrainDataFields, 180, 250);
  // Table 1 is left out of the Axis list, so rows 1, 2 and 3 stand for tables 0, 2 and 3. The
  // stored id counts from 1, which gives 3 + 1 = 4.
  choose(axisGood, 3);
  command(70);
  EXPECT_EQ(ruleByte(1, 24), 4);
  choose(axisGood, 0);
  command(70);
  EXPECT_EQ(ruleByte(1, 24), 0);
  // Here row 2 stores 2, so this list has table 1 in it; the Axis list would have given 3.
  choose(field(kTerrainDataFields, 450, 280), 2);
  command(70);
  EXPECT_EQ(ruleByte(1, 57), 2);
}

TEST_F(TerrainPageTest, NavalMovementStoresSixAndALanesMovementIsByteZero) {
  openPage();
  command(67);
  // The byte takes the item's id and not its row: the first item stores 6.
  choose(field(kTerrainLaneFields, 160, 430), 0);
  typeInto(field(kTerrainLaneFields, 240, 160), "45");
  // The text entry is still open at this point, and the command stores its value all the same.
  command(70);
  EXPECT_EQ(ruleByte(21, 73), 6);
  EXPECT_EQ(ruleByte(21, 0), 45);
}

TEST_F(TerrainPageTest, ANameLongerThanItsFieldIsKeptUntilTheDesignerEditsIt) {
  const std::string longName = "Dense Mixed Forest With Swamps";
  type(3).name = longName;
  openPage();
  command(slotButton(3));
  EXPECT_EQ(std::string(page().nameText.data()), "Dense Mixed Forest W");
  // The field holds only the first 20 of the 30 characters. Storing it without an edit would cut
  // the name in the record, so an untouched field must leave the name alone.
  command(70);
  EXPECT_EQ(type(3).name, longName);

  typeInto(field(kTerrainDataFields, 160, 10), "Marsh");
  // Going to the next type stores the edit in type 3 first and only then shows type 4.
  command(36);
  EXPECT_EQ(type(3).name, "Marsh");
  EXPECT_EQ(page().currentType, 4);
}

TEST_F(TerrainPageTest, AHexTerrainsButtonShowsItsSampleHexOrTheBlankHexWhenTheMapLacksIt) {
  openPage();
  const TerrainSampleHexes& samples = page().samples;
  // The search starts at 1 because type 0 shows the blank hex whatever the map holds. On this
  // sub-page slot and type numbers agree, so the distance from the start serves as the slot.
  const auto missing =
      std::find_if(samples.begin() + 1, samples.end(), [](const TerrainSampleHex& s) { return !s.found; });
  const auto found =
      std::find_if(samples.begin() + 1, samples.end(), [](const TerrainSampleHex& s) { return s.found; });
  ASSERT_NE(missing, samples.end());
  ASSERT_NE(found, samples.end());
  GraphicsSystem& graphics = view_.graphics();
  // The middle of a slot's first look, and of the hex it was copied from.
  const auto faceMiddle = [&](ptrdiff_t slot) {
    const ListSlotCell cell = listSlotCell(static_cast<int16_t>(slot));
    return surfacePixel(graphics, 13, cell.x + 1 + 20, cell.y + 1 + 17);
  };
  EXPECT_EQ(faceMiddle(0), surfacePixel(graphics, 31, 921 + 20, 351 + 17));
  EXPECT_EQ(faceMiddle(missing - samples.begin()), surfacePixel(graphics, 31, 921 + 20, 351 + 17));
  const int mapX = found->column * 30;
  // Even columns stand half a hex, 16 pixels, lower in the map surface.
  const int mapY = found->row * 32 + (found->column % 2 == 0 ? 16 : 0);
  EXPECT_EQ(faceMiddle(found - samples.begin()), surfacePixel(graphics, 16, mapX + 20, mapY + 17));
}

TEST_F(TerrainPageTest, UnnamedTypesReadNotUsedOrTheirLaneNumber) {
  type(9).name.clear();
  type(23).name.clear();
  openPage();
  const TerrainPickerLabel hexTerrain = terrainPickerLabel(page(), 9);
  EXPECT_EQ(hexTerrain.text, "Not Used");
  EXPECT_EQ(hexTerrain.tint, TerrainLabelTint::kUnused);
  command(slotButton(9));
  EXPECT_EQ(page().currentType, 9) << "an unnamed type can still be selected";
  command(67);
  // Slot 2 is the third lane, and lanes are numbered from 1. Slot 7 lies past the six lanes and
  // has no type at all, so unlike the unnamed type 9 it cannot be selected.
  EXPECT_EQ(terrainPickerLabel(page(), 2).text, "Lane 3");
  EXPECT_EQ(terrainPickerLabel(page(), 7).text, "Not Used");
  EXPECT_EQ(queryTerrainControlState(slotButton(7)), kControlStateDisabled);
}

TEST_F(TerrainPageTest, TheCliffsCountOfAMapWithoutCliffsReadsZero) {
  for (auto& column : gameDatabase().hexMap) {
    for (HexCell& cell : column) {
      // Only the cliff bit is cleared; rivers and other features on the hexside stay.
      for (int direction = 0; direction < kHexsideCount; ++direction) cell.words[kHexsidesWord + direction] &= ~kCliff;
    }
  }
  openPage();
  command(65);
  command(slotButton(2));
  ASSERT_EQ(page().currentType, 28);
  EXPECT_STREQ(page().statusText.data(), "Number of hexes with Cliffs = 0");
}

TEST_F(TerrainPageTest, TheUnusedGridButtonsAreDisabledAndDoNothing) {
  openPage();
  const TerrainTypeRecord before = type(1);
  // 75 is missing from the row because it is the Go Back button. With no edit pending, the store
  // that comes with a command leaves the record as it was.
  for (const int16_t id : {68, 69, 70, 71, 72, 73, 74, 76, 77, 78}) {
    EXPECT_EQ(queryTerrainControlState(id), kControlStateDisabled) << id;
    EXPECT_EQ(command(id), kAnswerHandled) << id;
  }
  EXPECT_EQ(page().currentType, 1);
  EXPECT_EQ(type(1), before);
  EXPECT_TRUE(screen_.requestedScreens.empty());
  EXPECT_EQ(queryTerrainControlState(67), kNoStateWish);
  EXPECT_EQ(command(96), kAnswerFrameworkAction);
}

using TerrainPageWithoutPicturesTest = EditorPageWithoutPicturesTest;

TEST_F(TerrainPageWithoutPicturesTest, WithoutItsButtonsPictureThePageDoesNotOpenButItsNamesAreGiven) {
  // This fixture does not reset the page state itself, so the test does it before and after.
  resetTerrainPageState();
  gameDatabase().terrainTypes[16].name.clear();
  openTerrainPage(kTerrainScreen);
  EXPECT_EQ(screenState().active, 0);
  // The default names are given even though the page fails to open, so they must not depend on its
  // pictures.
  EXPECT_EQ(gameDatabase().terrainTypes[16].name, "Minor River");
  EXPECT_EQ(terrainPageState().currentType, 1);
  resetTerrainPageState();
}

}  // namespace
}  // namespace vostrel::test
