#include "game/panels/transport/country_labels.h"

#include <array>
#include <cstddef>

#include "data/game_database.h"
#include "game/counters/sheet_drawing.h"
#include "game/panels/placement/placement_pictures.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/hex_state/country_sides.h"

namespace vostrel {

namespace {

// The label cells of a country's data picture: the 77 x 18 plate, the
// flag-sized small one, and below the plate's column the five condition
// plates from 100% at the top to 0% at the bottom, 19 pixels apart.
constexpr SheetPoint kLabelCell{43, 96};
constexpr int32_t kLabelWidth = 77;
constexpr int32_t kLabelHeight = 18;
constexpr SheetPoint kSmallLabelCell{48, 98};
constexpr int32_t kSmallLabelWidth = 14;
constexpr int32_t kSmallLabelHeight = 15;
constexpr SheetPoint kSmallLabelPlace{5, 1};
constexpr int32_t kConditionCellX = 43;
constexpr int32_t kConditionCellTop = 1;
constexpr int32_t kConditionCellPitch = 19;

// The small label's text stands beside the flag, not on it.
constexpr int32_t kLabelTextCentre = 47;
constexpr int32_t kSmallLabelTextCentre = 75;
constexpr int32_t kLabelTextTop = 4;
constexpr int32_t kCountryLabelFont = 1;

constexpr std::array<const char*, 5> kConditionTexts = {"0%", "25%", "50%", "75%", "100%"};

// The current country, when its data picture is there to draw from.
const CountryRecord* currentCountryWithPicture() {
  const CountryRecord* country = countryRecord(gameState().currentCountry);
  return country != nullptr && country->countryPictureLoaded != 0 ? country : nullptr;
}

void drawCurrentCountryCell(SheetPoint cell, int32_t width, int32_t height, int32_t picture, int32_t x, int32_t y) {
  drawPlacementPicture(cell.x, cell.y, width, height, picture, x, y, gameState().currentCountry);
}

void drawLabelText(GraphicsSystem& graphics, int32_t picture, const std::string& text, int32_t centreX, int32_t y) {
  drawBlackFacedText(graphics, picture, text, centreX, y, kCountryLabelFont, displayColour(graphics, 255, 255, 255),
                     false, kBitmapAlignCentre);
}

// The condition level of the country's turn entry; -1 for a turn outside
// the table or a level that has no plate.
int conditionLevel(const CountryRecord& country, int16_t turn) {
  const int16_t entry = turn != 0 ? turn : gameState().turn;
  if (entry < 0 || entry >= kTurnTableEntries) return -1;
  const int level = country.turnTable[static_cast<size_t>(entry)][kTurnEntrySupplyLevel];
  return level < static_cast<int>(kConditionTexts.size()) ? level : -1;
}

}  // namespace

void drawCountryLabel(int32_t picture, int32_t x, int32_t y, const std::string& text, bool small) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr || currentCountryWithPicture() == nullptr) return;
  if (small) {
    drawCurrentCountryCell(kSmallLabelCell, kSmallLabelWidth, kSmallLabelHeight, picture, x + kSmallLabelPlace.x,
                           y + kSmallLabelPlace.y);
  } else {
    drawCurrentCountryCell(kLabelCell, kLabelWidth, kLabelHeight, picture, x, y);
  }
  if (text.empty()) return;
  drawLabelText(*graphics, picture, text, x + (small ? kSmallLabelTextCentre : kLabelTextCentre), y + kLabelTextTop);
}

void drawTurnConditionLabel(int32_t picture, int32_t x, int32_t y, int16_t turn) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  const CountryRecord* country = currentCountryWithPicture();
  if (graphics == nullptr || country == nullptr) return;
  const int level = conditionLevel(*country, turn);
  if (level < 0) return;
  const int32_t plateRow = static_cast<int32_t>(kConditionTexts.size()) - 1 - level;
  drawCurrentCountryCell({kConditionCellX, kConditionCellTop + plateRow * kConditionCellPitch}, kLabelWidth,
                         kLabelHeight, picture, x, y);
  drawLabelText(*graphics, picture, kConditionTexts[static_cast<size_t>(level)], x + kLabelTextCentre,
                y + kLabelTextTop);
}

}  // namespace vostrel
