#include "editor/hub/editor_hub.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/game_database.h"
#include "editor/hub/hub_repairs.h"
#include "editor/map/map_tools/control_fill.h"
#include "editor/page_grid/frame/command_grid.h"
#include "editor/page_grid/frame/map_page_layout.h"
#include "editor/scenario_variants.h"
#include "game/hexes/value_overlays/editor_display_words.h"
#include "game/panels/redraw_request_ids.h"
#include "game/panels/redraw_requests.h"
#include "game/panels/top_bar/top_bar_text.h"
#include "rules/map/map_view_services.h"
#include "rules/screen_services.h"
#include "ui/control_table/screen_buttons.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_dispatch.h"
#include "ui/screen/screen_state.h"

namespace vostrel {

namespace {

constexpr const char* kHubButtonsEntry = "ButtonsEdMain.bmp";
constexpr int16_t kHubFirstPageButton = 49;
constexpr int16_t kHubLastPageButton = 63;
constexpr int16_t kAllMapFunctionsButton = 49;
constexpr int16_t kHubLabelId = -100;

// The game information screens the hub leads to, by button.
struct HubInfoButton {
  int16_t id;
  int16_t screen;
};
constexpr std::array<HubInfoButton, 3> kHubInfoButtons = {{{288, 128}, {287, 127}, {296, 124}}};

// Each page button's screen, in id order from 49.
constexpr std::array<int16_t, kCommandGridButtons> kHubPageScreens = {30, 12, 9,  16, 15, 17, 32, 18,
                                                                      19, 20, 22, 26, 33, 8,  36};
constexpr std::array<const char*, kCommandGridButtons> kHubPageCaptions = {
    "All Map Functions", "Units",      "Objectives", "Supply",  "Reinforcement",
    "Strong Points",     "Formations", "Bridges",    "CRT's",   "Country Data",
    "Scenarios",         "AI",         "OMAs",       "Strings", "Area of Op's"};
// The pages that edit forces, which a variant changes.
constexpr std::array<int16_t, 4> kHubVariantPageButtons = {50, 55, 60, 63};
// The pages that stay on screen after their command, so the pressed button is drawn again.
constexpr std::array<int16_t, 3> kHubRedrawnPageButtons = {52, 60, 62};

// `cell` counts on from the grid's faces.
constexpr ControlRecord hubPictureButton(int16_t id, int16_t x, int16_t y, int16_t cell) {
  return {.kind = kControlPictureButton,
          .id = id,
          .x = x,
          .y = y,
          .w = kCommandButtonWidth,
          .h = kCommandButtonHeight,
          .cellX = static_cast<int16_t>(kCommandCellLeft + kCommandCellPitch * cell),
          .cellY = 1};
}

constexpr ControlRecord hubArea(ControlKind kind, int16_t id, int16_t x, int16_t y, int16_t w, int16_t h) {
  return {.kind = kind, .id = id, .x = x, .y = y, .w = w, .h = h};
}

char hubVariantLabel[] = "Current Variant Data";

std::array<PopupMenuItem, 12> hubVariantItems = {{
    {.type = kPopupText, .id = 0, .text = "Historic Data"},
    {.type = kPopupText, .id = 1, .text = "Variant 1"},
    {.type = kPopupText, .id = 2, .text = "Variant 2"},
    {.type = kPopupText, .id = 3, .text = "Variant 3"},
    {.type = kPopupText, .id = 4, .text = "Variant 4"},
    {.type = kPopupText, .id = 5, .text = "Variant 5"},
    {.type = kPopupText, .id = 6, .text = "Variant 6"},
    {.type = kPopupText, .id = 7, .text = "Variant 7"},
    {.type = kPopupText, .id = 8, .text = "Variant 8"},
    {.type = kPopupText, .id = 9, .text = "Variant 9"},
    {.type = kPopupText, .id = 10, .text = "Variant 10"},
    {},
}};

ControlRecord hubControls[] = {
    titleBarButton(kMinimiseControlId, 981, 61),
    titleBarButton(kExitControlId, 1001, 1),
    hubArea(kControlOverviewMap, 210, 860, 66, 159, 106),
    hubArea(kControlMapView, 212, 0, 0, 0, 0),
    // The width ends short of the window's edge, so the label takes the font that fits there.
    {.kind = kControlStaticText, .id = kHubLabelId, .x = 833, .y = 640, .w = 180, .h = 20, .caption = hubVariantLabel},
    {.kind = kControlPopupList,
     .id = kHubLabelId,
     .x = 833,
     .y = 673,
     .w = 150,
     .h = 20,
     .value = &editorHubState().variantListValue,
     .items = hubVariantItems.data()},
    commandGridButton(kHubFirstPageButton, 0),
    commandGridButton(kHubFirstPageButton, 1),
    commandGridButton(kHubFirstPageButton, 2),
    commandGridButton(kHubFirstPageButton, 3),
    commandGridButton(kHubFirstPageButton, 4),
    commandGridButton(kHubFirstPageButton, 5),
    commandGridButton(kHubFirstPageButton, 6),
    commandGridButton(kHubFirstPageButton, 7),
    commandGridButton(kHubFirstPageButton, 8),
    commandGridButton(kHubFirstPageButton, 9),
    commandGridButton(kHubFirstPageButton, 10),
    commandGridButton(kHubFirstPageButton, 11),
    commandGridButton(kHubFirstPageButton, 12),
    commandGridButton(kHubFirstPageButton, 13),
    commandGridButton(kHubFirstPageButton, 14),
    hubPictureButton(96, 2, 627, 15),
    hubPictureButton(97, 2, 719, 16),
    hubPictureButton(288, 50, 627, 17),
    hubPictureButton(287, 50, 673, 18),
    hubPictureButton(296, 50, 719, 19),
    ControlRecord{},
};

bool isHubPageButton(int16_t id) { return id >= kHubFirstPageButton && id <= kHubLastPageButton; }

int16_t hubPageScreen(int16_t id) { return kHubPageScreens[static_cast<size_t>(id - kHubFirstPageButton)]; }

template <size_t N>
bool isListedId(const std::array<int16_t, N>& ids, int16_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const HubInfoButton* hubInfoButton(int16_t id) {
  const auto found = std::find_if(kHubInfoButtons.begin(), kHubInfoButtons.end(),
                                  [id](const HubInfoButton& button) { return button.id == id; });
  return found != kHubInfoButtons.end() ? &*found : nullptr;
}

bool hubScreenExists(int16_t screen) { return screenServices().isScreenAvailable(screen); }

int16_t hubPageButtonState(int16_t id) {
  if (!hubScreenExists(hubPageScreen(id))) return kControlStateDisabled;
  if (currentScenarioVariant() != 0 && !isListedId(kHubVariantPageButtons, id)) return kControlStateDisabled;
  return kControlStateNormal;
}

}  // namespace

EditorHubState& editorHubState() {
  static EditorHubState state;
  return state;
}

void resetEditorHubState() { editorHubState() = EditorHubState{}; }

void openEditorHub(int16_t /*screen*/) {
  repairEditedScenario();
  EditorHubState& state = editorHubState();
  state.variantListValue = currentScenarioVariant();
  if (!loadEditorPicture(kEditorButtonsPicture, kHubButtonsEntry)) return;
  const std::vector<std::vector<HexCell>>& map = gameDatabase().hexMap;
  const size_t rows = map.empty() ? 0 : map.front().size();
  setTopBarText("Editing (" + std::to_string(map.size()) + ", " + std::to_string(rows) + ")");
  requestPanelRedraw(kTopBarRequest, 1);
  state.captionsDrawn = 0;
  editorDisplayWords().editorMapShown = 1;
  // The hub stands on the map, with no page's form over it: the next page
  // that hides the map behind its form must find the screen not modal, or
  // it leaves its fields standing on the map.
  screenState().modal = 0;
  layoutEditorMapPage(hubControls);
  openScreen(hubControls, kEditorButtonsPicture, drawEditorHub, handleEditorHubCommand, queryEditorHubControlState, 0);
  setGameScreenMode(kScreenModeEditor);
  requestPanelRedraw(kMapWindowRequest, kRedrawWholeMap);
  // A page without the map puts its own backdrop where the overview stands,
  // and the operation pages leave it showing their highlight: the hub shows
  // the plain overview again.
  requestPanelRedraw(kOverviewMapRequest, 1);
}

void drawEditorHub() {
  EditorHubState& state = editorHubState();
  if (state.captionsDrawn != 0) return;
  drawCommandGridCaptions(kHubFirstPageButton, kHubPageCaptions);
  state.captionsDrawn = 1;
}

int16_t handleEditorHubCommand(int16_t id, int16_t /*modifier*/) {
  if (isHubPageButton(id)) {
    // The map pages start from a map where every hex that can be held has a side.
    if (id == kAllMapFunctionsButton) fillHexControlFromNeighbours();
    screenServices().requestScreen(hubPageScreen(id));
    return isListedId(kHubRedrawnPageButtons, id) ? kAnswerHandled : kAnswerScreenClosed;
  }
  if (const HubInfoButton* button = hubInfoButton(id)) {
    screenServices().requestScreen(button->screen);
    return kAnswerScreenClosed;
  }
  return kAnswerFrameworkAction;
}

int16_t queryEditorHubControlState(int16_t id) {
  const EditorHubState& state = editorHubState();
  if (state.variantListValue != currentScenarioVariant()) switchVariant(state.variantListValue);
  if (isHubPageButton(id)) return hubPageButtonState(id);
  if (const HubInfoButton* button = hubInfoButton(id)) {
    return hubScreenExists(button->screen) ? kNoStateWish : int16_t{kControlStateDisabled};
  }
  return kNoStateWish;
}

}  // namespace vostrel
