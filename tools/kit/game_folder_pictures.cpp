#include "kit/game_folder_pictures.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "kit/art/screens/background_art.h"
#include "kit/art/screens/battle/battle_parts_art.h"
#include "kit/art/buttons/button_frame_art.h"
#include "kit/art/buttons/buttons_areas_art.h"
#include "kit/art/buttons/buttons_combat_art.h"
#include "kit/art/buttons/buttons_drop_zone_art.h"
#include "kit/art/buttons/buttons_main_art.h"
#include "kit/art/buttons/buttons_replay_art.h"
#include "kit/art/buttons/buttons_util_art.h"
#include "kit/art/panels/counter_work_art.h"
#include "kit/art/screens/info/data_pages_art.h"
#include "kit/art/screens/info/info_page_art.h"
#include "kit/art/cursors/cursor_art.h"
#include "kit/art/editor/border_pieces_art.h"
#include "kit/art/editor/clear_map_sample_art.h"
#include "kit/art/editor/data_page_buttons_art.h"
#include "kit/art/editor/editor_page_buttons_art.h"
#include "kit/art/editor/start_buttons_art.h"
#include "kit/art/map/feature_sheet_art.h"
#include "kit/art/font_art.h"
#include "kit/art/indexed_picture.h"
#include "kit/art/cursors/magnifier_art.h"
#include "kit/art/map/map_marker_art.h"
#include "kit/art/panels/map_panel_art.h"
#include "kit/art/panels/panel_parts_art.h"
#include "kit/art/screens/placeholder_art.h"
#include "kit/art/screens/progress_bar_art.h"
#include "kit/art/screens/prompt_art.h"
#include "kit/art/map/route_piece_art.h"
#include "kit/picture_files.h"
#include "loading/outside_shading.h"

namespace vostrel::kit {

namespace {

constexpr std::string_view kPicts = kGameFolderArchives[0];
constexpr std::string_view kViews = kGameFolderArchives[1];
constexpr std::string_view kBackgrounds = kGameFolderArchives[2];
constexpr std::string_view kEditorPicts = kGameFolderArchives[3];
constexpr std::string_view kGamePicts = kGameFolderArchives[4];
constexpr std::string_view kStandardSplash = kGameFolderArchives[5];

constexpr int32_t kSlotCount = 48;
constexpr int32_t kCursorPicture = 1;
constexpr int32_t kScreenBackground = 11;
constexpr int32_t kButtonFramePicture = 14;
constexpr int32_t kFontPicture = 15;
constexpr int32_t kPromptPicture = 21;
constexpr int32_t kInfoPagePicture = 33;
constexpr int32_t kTextFontPicture = 24;
constexpr int32_t kBorderPicture = 25;
constexpr int32_t kExitPicture = 43;
constexpr int32_t kCounterWorkPicture = 17;
constexpr int32_t kMarkerSheetPicture = 19;
constexpr int32_t kRoutePiecePicture = 23;
constexpr int32_t kBriefingBoxPicture = 27;
constexpr int32_t kMapPanelFramePicture = 29;
constexpr int32_t kBattlePartsPicture = 30;
constexpr int32_t kFeatureSheetPicture = 31;
constexpr int32_t kMagnifierPicture = 34;
constexpr int32_t kProgressBarPicture = 35;
constexpr int32_t kPanelPartsPicture = 48;

// Eviction classes: 0 goes first when pictures must make room. Only a
// picture that is read as it stands in its archive may go: the game draws
// into its work pictures and map pictures and points the sheets' slots at a
// scenario's own entries, and a reload would bring back the stand-in.
constexpr int32_t kKeptClass = 4;
constexpr int32_t kWantedOnceClass = 1;

struct BlankSlot {
  int32_t slot = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The work pictures; start-up gives most of them their sizes again.
constexpr std::array<BlankSlot, 6> kBlankSlots = {{
    {12, 1024, 768},
    {18, 880, 660},
    {20, 159, 106},
    {22, 619, 298},
    {32, 600, 600},
    {46, 300, 300},
}};

// The stand-ins of the sheets that the game loads at start live with the game's pictures.
constexpr std::array<int32_t, 2> kGameSheetSlots = {28, 47};

// The other stand-ins are spread over the archives so that each holds some pictures.
constexpr int32_t kFirstEditorStandIn = 30;

std::string_view standInArchive(int32_t slot) {
  if (std::find(kGameSheetSlots.begin(), kGameSheetSlots.end(), slot) != kGameSheetSlots.end()) return kGamePicts;
  if (slot < kScreenBackground) return kStandardSplash;
  if (slot < kFirstEditorStandIn) return kViews;
  return kEditorPicts;
}

class PictureSet {
public:
  PictureSet() {
    for (const std::string_view name : kGameFolderArchives) result_.archives.push_back({std::string(name), {}});
    result_.definitions.pictures.resize(kSlotCount);
  }

  void addEntry(std::string_view archive, std::string_view entry, const BmpImage& image) {
    for (PictureArchiveContents& contents : result_.archives) {
      if (contents.name == archive) {
        contents.entries.push_back({std::string(entry), encodeBmp(art::withColourTable(image))});
      }
    }
  }

  void declare(int32_t slot, const PictureDefinition& definition) {
    result_.definitions.pictures[static_cast<size_t>(slot - 1)] = definition;
  }

  bool declared(int32_t slot) const {
    return !result_.definitions.pictures[static_cast<size_t>(slot - 1)].pictureName.empty();
  }

  // An entry that a picture slot names.
  void addSlotEntry(int32_t slot, std::string_view archive, std::string_view entry, const BmpImage& image,
                    bool colourKeyed, int32_t evictionClass = kKeptClass) {
    addEntry(archive, entry, image);
    declare(slot, pictureEntry(archive, entry, evictionClass, evictionClass != kKeptClass, colourKeyed));
  }

  GameFolderPictures& result() { return result_; }

private:
  GameFolderPictures result_;
};

void addBackgrounds(PictureSet& set) {
  set.addSlotEntry(kScreenBackground, kBackgrounds, "Welcome.bmp", art::drawWelcomeBackground(), false);
  set.addEntry(kBackgrounds, "PlainGround.bmp", art::drawPlainGround());
  set.addSlotEntry(kBorderPicture, kBackgrounds, "Background.bmp", art::drawGameBackground(1024, 768, 817, 623), false);
  set.addEntry(kBackgrounds, "Background_hi.bmp", art::drawGameBackground(1280, 1024, 1059, 880));
  set.addEntry(kBackgrounds, "emailBackground.bmp", art::drawEmailBackground());
  set.addEntry(kBackgrounds, "Start_4.bmp", art::drawVeiledBackground(1024, 768));
  set.addEntry(kBackgrounds, "centre1280x1024.bmp", art::drawCentredBackdrop(1280, 1024));
}

// The question box, the information pop-up's ground, the bar shown while a
// scenario loads and the picture shown on the way out. The exit picture is wanted only once, so it may make
// room for others until then.
void addPromptPictures(PictureSet& set) {
  set.addSlotEntry(kButtonFramePicture, kPicts, "ButtonFrames.bmp", art::drawButtonFramePicture(), true);
  set.addSlotEntry(kPromptPicture, kPicts, "PromptBackground.bmp", art::drawPromptBackground(), false);
  set.addSlotEntry(kInfoPagePicture, kPicts, "InfoPageBackground.bmp", art::drawInfoPageBackground(), false);
  set.addSlotEntry(kProgressBarPicture, kStandardSplash, "LoadingBar.bmp", art::drawProgressBarPicture(), false);
  set.addSlotEntry(kExitPicture, kStandardSplash, "ExitPicture.bmp", art::drawExitPicture(), false, kWantedOnceClass);
}

// The sheets the map and its panels draw from, with the game's pictures. The
// panels over the map put their own frame into picture 29 by this name.
void addMapSheets(PictureSet& set) {
  set.addSlotEntry(kCounterWorkPicture, kGamePicts, "CounterWork.bmp",
                    art::withDataPagesIcons(art::drawCounterWorkPicture()), true);
  BmpImage markers = art::drawMarkerSheet();
  art::drawClearMapSample(markers);
  set.addSlotEntry(kMarkerSheetPicture, kGamePicts, "MapMarkers.bmp", markers, true);
  set.addSlotEntry(kRoutePiecePicture, kGamePicts, "RoutePieces.bmp", art::drawRoutePieceSheet(), true);
  set.addSlotEntry(kBriefingBoxPicture, kGamePicts, "BriefingBox.bmp", art::drawBriefingBoxPicture(), true);
  set.addSlotEntry(kMapPanelFramePicture, kGamePicts, "dropZone.bmp", art::drawMapPanelFrame(), true);
  set.addSlotEntry(kBattlePartsPicture, kGamePicts, "BattleParts.bmp",
                    art::withDataPagesBattleParts(art::drawBattlePartsPicture()), true);
  set.addSlotEntry(kFeatureSheetPicture, kGamePicts, "TerrainFeatures.bmp", art::drawFeatureSheet(), true);
  set.addSlotEntry(kMagnifierPicture, kGamePicts, "Magnifier.bmp", art::drawMagnifierPicture(), true);
  set.addSlotEntry(kPanelPartsPicture, kGamePicts, "PanelParts.bmp", art::drawPanelPartsPicture(), true);
  // The main game screen points picture 13 at its buttons when it opens.
  set.addEntry(kGamePicts, "ButtonsMain.bmp", art::drawButtonsMainPicture());
  // The battle set-up screen points picture 13 at its own buttons while it is open.
  set.addEntry(kGamePicts, "ButtonsCombat.bmp", art::drawButtonsCombatPicture());
  // The drop-zone and capture panels point picture 13 at theirs while open.
  set.addEntry(kGamePicts, "ButtonsDropZone.bmp", art::drawButtonsDropZonePicture());
  // The unit information screen points picture 13 at its own.
  set.addEntry(kGamePicts, "ButtonsUtil.bmp", art::withDataPagesButtons(art::drawButtonsUtilPicture()));
  // The turn status screen points picture 13 at its own.
  set.addEntry(kGamePicts, "ButtonsReplay.bmp", art::drawButtonsReplayPicture());
  // The reinforcements screen points picture 13 at its own.
  set.addEntry(kGamePicts, "ButtonsAreas.bmp", art::drawButtonsAreasPicture());
}

// The editor's pages and the front-end screens point picture 13 at their
// buttons in the editor's archive; the scenario border pieces are loaded at
// start with the game's sheets.
void addEditorPictures(PictureSet& set) {
  set.addEntry(kEditorPicts, "ButtonsStart.bmp", art::drawButtonsStartPicture());
  set.addEntry(kEditorPicts, "ButtonsEdMain.bmp", art::drawButtonsEdMainPicture());
  set.addEntry(kEditorPicts, "ButtonsEdObjective.bmp", art::drawButtonsEdObjectivePicture());
  set.addEntry(kEditorPicts, "ButtonsEdMap.bmp", art::drawButtonsEdMapPicture());
  set.addEntry(kEditorPicts, "ButtonsEdReinforce.bmp", art::drawButtonsEdReinforcePicture());
  set.addEntry(kEditorPicts, "ButtonsEdCountry.bmp", art::drawButtonsEdCountryPicture());
  set.addEntry(kEditorPicts, "ButtonsEdSupply.bmp", art::drawButtonsEdSupplyPicture());
  set.addEntry(kEditorPicts, "ButtonsEdStrong.bmp", art::drawButtonsEdStrongPicture());
  set.addEntry(kEditorPicts, "ButtonsEdOMAs.bmp", art::drawButtonsEdOmasPicture());
  set.addEntry(kEditorPicts, "ButtonsEdTerrain.bmp", art::drawButtonsEdTerrainPicture());
  set.addEntry(kEditorPicts, "ButtonsEdUnits.bmp", art::drawButtonsEdUnitsPicture());
  set.addEntry(kEditorPicts, "ButtonsEdCRT.bmp", art::drawButtonsEdCrtPicture());
  set.addEntry(kEditorPicts, "ButtonsEdRegions.bmp", art::drawButtonsEdRegionsPicture());
  set.addSlotEntry(kScenarioBorderPicture, kGamePicts, "ScenarioBorders.bmp", art::drawBorderPieces(), true);
}

void addBlankSlots(PictureSet& set) {
  for (const BlankSlot& blank : kBlankSlots) {
    PictureDefinition definition = pictureEntry("", "", kKeptClass, false, true);
    definition.pictureName = "Work" + std::to_string(blank.slot);
    definition.width = blank.width;
    definition.height = blank.height;
    set.declare(blank.slot, definition);
  }
}

}  // namespace

GameFolderPictures drawGameFolderPictures() {
  PictureSet set;
  set.addSlotEntry(kCursorPicture, kPicts, "Cursors.bmp", art::drawCursorPicture(), true);
  set.addSlotEntry(kFontPicture, kPicts, "BitmapFonts.bmp", art::drawBitmapFontPicture(), true);
  set.addSlotEntry(kTextFontPicture, kPicts, "TextFont.bmp", art::drawTextFontPicture(), true);
  addBackgrounds(set);
  addPromptPictures(set);
  addMapSheets(set);
  addEditorPictures(set);
  addBlankSlots(set);
  for (int32_t slot = 1; slot <= kSlotCount; ++slot) {
    if (set.declared(slot)) continue;
    set.addSlotEntry(slot, standInArchive(slot), "Picture" + std::to_string(slot) + ".bmp", art::drawPlaceholder(slot),
                     true);
  }
  GameFolderPictures& result = set.result();
  result.definitions.cursors = art::cursorDefinitions(kCursorPicture, kMagnifierPicture);
  result.definitions.fonts.push_back(art::textFontDefinition(kTextFontPicture));
  return std::move(result);
}

}  // namespace vostrel::kit
