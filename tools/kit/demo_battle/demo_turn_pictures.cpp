/*
 * Turns short scripted texts into encoded BMP pictures for the turn-start screen, each paired with
 * the file name it is stored under. One static table holds the briefing lines and colour of both
 * sides, and a second holds the names of the battle and its cut. The drawing functions walk these
 * tables, take the side's name from the battle data, and hand text and colour to the briefing art.
 * Only the archive writer touches the disk; the others return their results in memory.
 */
#include "kit/demo_battle/demo_turn_pictures.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "kit/art/screens/briefing_picture_art.h"
#include "kit/demo_battle/scenario_folder_writing.h"

namespace vostrel::kit {

namespace {

// Index 0 of turns is turn 1, so each lookup subtracts one from the turn number.
struct DemoSideBriefing {
  uint8_t side;
  uint32_t colour;
  std::array<std::vector<std::string>, kDemoBriefedTurns> turns;
};

// Built on the first call and kept for the rest of the run, so references into it stay valid.
const std::array<DemoSideBriefing, 2>& demoSideBriefings() {
  static const std::array<DemoSideBriefing, 2> briefings{{
      {kSideAxis,
       kDemoAxisColour,
       {{{"Force the Vessa at Brenndorf.", "Grenadiers to the east bank,", "engineers close behind.",
          "Take the bridges before the", "Coalition can blow them."},
         {"The river line must fall today.", "Clear Brenndorf street by street", "and hold the road bridge."},
         {"The 8th Armoured Regiment is", "on the western highway.", "Push it through Brenndorf",
          "toward Ostbruck."}}}},
      {kSideAllied,
       kDemoAlliedColour,
       {{{"Hold the east bank of the Vessa.", "Keep Ostbruck and Marlingen", "and cover both bridges.",
          "Reserves are on their way."},
         {"Varnian infantry is at the river.", "Counter-attack any crossing", "before it can dig in."},
         {"The 32nd Tank Regiment is", "coming up the eastern highway.", "Airborne troops stand ready",
          "for tomorrow."}}}},
  }};
  return briefings;
}

const std::string& briefingSideName(uint8_t side) {
  const BattleInfo& battle = battleInfo();
  return side == kSideAxis ? battle.axisSideName : battle.alliedSideName;
}

// A game of the folder: its name as its pictures show it, and the names the
// turn-start screen forms each side's picture names from.
struct DemoGamePictures {
  std::string_view name;
  std::string_view axisTurnName;
  std::string_view alliedTurnName;

  // Any side other than kSideAxis gets the allied name, as in briefingSideName.
  std::string turnPictureName(uint8_t side) const {
    return std::string(side == kSideAxis ? axisTurnName : alliedTurnName);
  }
};

// The battle must stay first, because the briefing names are formed from entry 0.
constexpr std::array<DemoGamePictures, 2> kDemoGames{{
    {kDemoBattleName, kDemoAxisTurnName, kDemoAlliedTurnName},
    {kDemoCutScenarioName, kDemoCutAxisTurnName, kDemoCutAlliedTurnName},
}};

// Turn 2 adds "_02" to the side's picture name, before ".bmp". The buffer has room for the
// underscore, six digits and the closing null.
std::string briefingEntryName(const DemoGamePictures& game, uint8_t side, int turn) {
  std::array<char, 8> number{};
  std::snprintf(number.data(), number.size(), "_%02d", turn);
  return game.turnPictureName(side) + number.data() + ".bmp";
}

std::string encodedBriefing(const art::BriefingPictureText& text) {
  return encodeBmp(art::drawBriefingPicture(text));
}

}  // namespace

std::vector<std::string> demoBriefingLines(uint8_t side, int turn) {
  // This check must come before the lookup: turn 0 would otherwise become a huge index once cast
  // to size_t.
  if (turn < 1 || turn > kDemoBriefedTurns) return {};
  for (const DemoSideBriefing& briefing : demoSideBriefings()) {
    if (briefing.side == side) return briefing.turns[static_cast<size_t>(turn - 1)];
  }
  return {};
}

// Two games by two sides give four pictures. The turn text stays empty and the game's name is the
// only body line, since one picture serves many turns.
std::vector<DemoPicture> drawDemoSideTurnPictures() {
  std::vector<DemoPicture> pictures;
  for (const DemoGamePictures& game : kDemoGames) {
    for (const DemoSideBriefing& briefing : demoSideBriefings()) {
      const art::BriefingPictureText text{briefingSideName(briefing.side), "", {std::string(game.name)},
                                          briefing.colour};
      pictures.push_back({game.turnPictureName(briefing.side) + ".bmp", encodedBriefing(text)});
    }
  }
  return pictures;
}

// Two sides by three turns give six pictures, the axis ones first.
std::vector<DemoPicture> drawDemoBriefingPictures() {
  std::vector<DemoPicture> pictures;
  for (const DemoSideBriefing& briefing : demoSideBriefings()) {
    for (int turn = 1; turn <= kDemoBriefedTurns; ++turn) {
      const art::BriefingPictureText text{briefingSideName(briefing.side), "Turn " + std::to_string(turn),
                                          briefing.turns[static_cast<size_t>(turn - 1)], briefing.colour};
      pictures.push_back({briefingEntryName(kDemoGames[0], briefing.side, turn), encodedBriefing(text)});
    }
  }
  return pictures;
}

std::string writeDemoBriefingArchive(const std::filesystem::path& gameFolder) {
  return writePictureArchive(gameFolder / "Scenarios" / kDemoBattleFolderName / kBriefingPictureArchive,
                             drawDemoBriefingPictures());
}

}  // namespace vostrel::kit
