/*
 * Fills the picture slots of a scenario and turns what was loaded into game data: side colours,
 * counter cell counts and data picture slots. loadScenarioPicture names the archive entry from the
 * battle description, loads and measures it, then passes the result to takePicture, which picks
 * the record to update by slot range. takeScenarioPictureWidths reaches the same records from
 * widths its caller supplies, without loading a picture. Both need the battle's picture names set
 * beforehand.
 */
#include "loading/scenario_pictures.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_database.h"
#include "loading/big_map.h"
#include "data/files/scenario_data_file.h"
#include "gfx/colour_packing.h"
#include "gfx/system/ready_graphics.h"
#include "rules/map/pictures/map_picture_slots.h"

namespace vostrel {

namespace {

constexpr int32_t kCounterSheetMargin = 31;
constexpr int32_t kCounterColumnWidth = 131;
constexpr int32_t kCountersPerColumn = 8;
constexpr int32_t kWideDataPictureWidth = 416;
constexpr int32_t kFirstSlottedDataWidth = 526;
constexpr int32_t kDataSlotColumnWidth = 85;
constexpr int32_t kDataSlotsPerColumn = 5;

// The defaults stand for a picture that did not load; their width of 0 makes the counts derived
// from it 0 as well.
struct PictureResult {
  bool loaded = false;
  int32_t width = 0;
  int32_t height = 0;
};

int countryOfSlot(int32_t slot, int32_t firstSlot) { return slot - firstSlot; }

bool isCountrySlot(int32_t slot, int32_t firstSlot) {
  return slot >= firstSlot && slot < firstSlot + kCountryCount;
}

// An empty name stays empty instead of becoming a bare ".bmp", because callers take an empty entry
// name to mean there is no picture to load.
std::string entryName(const std::string& name, std::string_view ending) {
  return name.empty() ? std::string() : name + std::string(ending);
}

// The entry name of a side or country slot; empty when the slot has none.
std::string entryNameOfSlot(int32_t slot) {
  const BattleInfo& battle = battleInfo();
  if (slot == kAxisSidePicture) return entryName(battle.axisPictureName, ".bmp");
  if (slot == kAlliedSidePicture) return entryName(battle.alliedPictureName, ".bmp");
  if (isCountrySlot(slot, kFirstCounterSheetPicture)) {
    return entryName(battle.countryPictureNames[countryOfSlot(slot, kFirstCounterSheetPicture)], ".bmp");
  }
  if (isCountrySlot(slot, kFirstDataPicture)) {
    return entryName(battle.countryPictureNames[countryOfSlot(slot, kFirstDataPicture)], "_data.bmp");
  }
  return "";
}

PictureResult loadPicture(int32_t slot, const std::string& entryName) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  PictureResult result;
  if (graphics == nullptr) return result;
  // The slot must know its entry and archive before it is asked to hold the picture; the size is
  // read only once that has succeeded.
  graphics->qvgsSetPictureSource(slot, entryName, kScenarioPictureArchive);
  result.loaded = graphics->qvgsEnsurePicture(slot);
  if (result.loaded) graphics->qvgsGetPictureDims(slot, result.width, result.height);
  return result;
}

// The pixel at (2, 33), unless it is the colour key, black or any other
// colour whose red equals its blue with no green: those give no colour.
bool sidePictureColour(int32_t slot, uint16_t& colour) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  ColourTriple triple;
  if (graphics == nullptr || !graphics->qvgsGetPixelColor(slot, kSideColourPixelX, kSideColourPixelY, triple)) {
    return false;
  }
  if (triple.red == triple.blue && triple.green == 0) return false;
  colour = packColourTriple(graphics->qvgsIsRgb555(), triple);
  return true;
}

void takeSidePicture(int32_t slot, const PictureResult& picture) {
  const int side = slot == kAxisSidePicture ? kSideAxis : kSideAllied;
  SideRecord& record = side == kSideAxis ? gameDatabase().sideRules.axisRules : gameDatabase().sideRules.alliedRules;
  record.sidePictureLoaded = picture.loaded ? 1 : 0;
  uint16_t colour = 0;
  // A side gets a colour in every case: a picture that is absent, or whose pixel gives none, falls
  // back to the default. Without a graphics system the default is packed as RGB 555.
  if (!picture.loaded || !sidePictureColour(slot, colour)) {
    const GraphicsSystem* graphics = readyGraphicsSystem();
    colour = defaultSideColour(side, graphics == nullptr || graphics->qvgsIsRgb555());
  }
  setSideColour(side, colour);
}

void takeCounterSheet(int country, const PictureResult& picture) {
  CountryRecord& record = gameDatabase().countries[country];
  record.counterSheetLoaded = picture.loaded ? 1 : 0;
  record.counterCellCount = counterCellCountForWidth(picture.width);
}

void takeDataPicture(int country, const PictureResult& picture) {
  CountryRecord& record = gameDatabase().countries[country];
  record.countryPictureLoaded = picture.loaded ? 1 : 0;
  // Both values are zeroed before the early return, so a failed load leaves nothing behind from
  // the picture that held the slot before.
  wideDataPicture()[country] = 0;
  record.dataPictureSlots = 0;
  if (!picture.loaded) return;
  wideDataPicture()[country] = isWideDataPicture(picture.width) ? 1 : 0;
  record.dataPictureSlots = dataPictureSlotsForWidth(picture.width);
}

// What the game data set takes from a picture in its slot.
void takePicture(int32_t slot, const PictureResult& picture) {
  if (slot == kAxisSidePicture || slot == kAlliedSidePicture) {
    takeSidePicture(slot, picture);
  } else if (isCountrySlot(slot, kFirstCounterSheetPicture)) {
    takeCounterSheet(countryOfSlot(slot, kFirstCounterSheetPicture), picture);
  } else if (isCountrySlot(slot, kFirstDataPicture)) {
    takeDataPicture(countryOfSlot(slot, kFirstDataPicture), picture);
  }
}

}  // namespace

// One flag per country, 0 until a wide data picture is taken. The reference is writable and shared
// by all callers.
std::array<int16_t, kCountryCount>& wideDataPicture() {
  static std::array<int16_t, kCountryCount> flags{};
  return flags;
}

uint16_t defaultSideColour(int side, bool rgb555) {
  // Field grey for the Axis, olive drab for the Allies.
  const bool axis = side == kSideAxis;
  const uint8_t red = axis ? 112 : 96;
  const uint8_t green = axis ? 120 : 112;
  const uint8_t blue = axis ? 120 : 48;
  return packColour(rgb555, red, green, blue);
}

// Only whole columns count: a width of 686 leaves 655 after the margin, which is 5 columns and 40
// cells, while 161 leaves 130, less than one column, and gives 0.
int16_t counterCellCountForWidth(int32_t width) {
  if (width < kCounterSheetMargin) return 0;
  return static_cast<int16_t>((width - kCounterSheetMargin) / kCounterColumnWidth * kCountersPerColumn);
}

bool isWideDataPicture(int32_t width) { return width >= kWideDataPictureWidth; }

// The first column is complete at 526, and every further 85 adds five slots: 526 to 610 give 5,
// 611 gives 10. From 416 to 525 a picture is wide yet has no slots.
uint8_t dataPictureSlotsForWidth(int32_t width) {
  if (width < kFirstSlottedDataWidth) return 0;
  const int32_t slots = ((width - kFirstSlottedDataWidth) / kDataSlotColumnWidth + 1) * kDataSlotsPerColumn;
  // The cap keeps the byte from wrapping: a width of 4861 works out at 260 slots, which would be
  // stored as 4 without it.
  return static_cast<uint8_t>(std::min<int32_t>(slots, UINT8_MAX));
}

void loadScenarioPicture(int32_t slot, int windowMode) {
  // The map has its own loader and takes no entry name, so it must leave before the name lookup,
  // which would return empty for it.
  if (slot == kMapWorkPicture) {
    loadBigMap(windowMode);
    return;
  }
  if (GraphicsSystem* graphics = readyGraphicsSystem()) graphics->qvgsSetPictureArchive(slot, kScenarioPictureArchive);
  const std::string entryName = entryNameOfSlot(slot);
  // A slot without a name returns before takePicture, so its record keeps the values it had; a
  // named picture that fails to load does reset them.
  if (entryName.empty()) return;
  takePicture(slot, loadPicture(slot, entryName));
}

void takeScenarioPictureWidths(const ScenarioPictureWidths& widthOf) {
  std::vector<int32_t> slots = {kAxisSidePicture, kAlliedSidePicture};
  for (int country = 0; country < kCountryCount; ++country) {
    slots.push_back(kFirstCounterSheetPicture + country);
    slots.push_back(kFirstDataPicture + country);
  }
  for (const int32_t slot : slots) {
    const std::string entryName = entryNameOfSlot(slot);
    if (entryName.empty()) continue;
    // No width means the picture is absent and is recorded as not loaded. For a side with a width,
    // the colour is still read from the slot itself, or defaulted if that fails.
    const std::optional<int32_t> width = widthOf(entryName);
    takePicture(slot, PictureResult{width.has_value(), width.value_or(0), 0});
  }
}

}  // namespace vostrel
