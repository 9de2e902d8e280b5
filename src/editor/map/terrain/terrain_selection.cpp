/*
 * Moves a terrain type between the game data and the page's edit copy. Selecting loads the record
 * into the copy, and committing takes the opposite way: typed text, then name buffer, then copy,
 * then record. Stepping and restoring only choose a type and leave the rest to the selection,
 * which also finds the neighbours that the next step will use. Colour is the exception to storing
 * on commit, as a changed colour goes to the record at once.
 */
#include "editor/map/terrain/terrain_selection.h"

#include <cstdio>

#include "data/game_database.h"
#include "editor/page_grid/fields/name_field.h"
#include "editor/page_grid/fields/paused_text_entry.h"
#include "editor/map/terrain/terrain_page_state.h"
#include "editor/map/terrain/terrain_picker.h"
#include "gfx/system/graphics_system.h"
#include "screens/swatches/map_swatches.h"
#include "ui/screen/screen_controls/control_state_ops.h"
#include "ui/screen/screen_pages.h"
#include "ui/screen/screen_pictures.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

namespace {

constexpr int32_t kTerrainSwatchX = 690;
constexpr int32_t kTerrainSwatchY = 546;
constexpr int32_t kTerrainSwatchSide = 40;

// A reference into the game data itself, so an assignment through it changes the scenario at once.
// The type must not be -1.
TerrainTypeRecord& terrainRecord(int16_t type) { return gameDatabase().terrainTypes.at(static_cast<size_t>(type)); }

TerrainColour editedTerrainColour(const TerrainTypeRecord& type) { return {type.red, type.green, type.blue}; }

void showTerrainSwatch(int16_t type) {
  drawTerrainSwatch(type, kScreenWorkPicture, kTerrainSwatchX, kTerrainSwatchY, true, false);
}

void setTerrainHexsideCountText(TerrainPageState& state, int16_t type) {
  const HexsideFeatureCounts& counts = state.hexsideCounts;
  const char* feature = nullptr;
  int count = 0;
  switch (type) {
    case kTerrainMinorRiver:
      feature = "Minor Rivers";
      count = counts.minorRivers;
      break;
    case kTerrainMajorRiver:
      feature = "Major Rivers";
      count = counts.majorRivers;
      break;
    case kTerrainCliffSide:
      feature = "Cliffs";
      count = counts.cliffs;
      break;
    default: return;
  }
  // The longest text, with "Minor Rivers", takes 36 characters before the number, so the 48 byte
  // buffer leaves 11 for digits and one for the terminator.
  std::snprintf(state.statusText.data(), state.statusText.size(), "Number of hexes with %s = %d", feature, count);
  markStatusTextsDirty();
}

}  // namespace

// Replaces the edit copy without storing it, so edits worth keeping must be committed before the
// call. The sub-page and its control page must already be set, as the type is remembered and its
// fields drawn under them.
void selectTerrainType(int16_t type, bool keepFields) {
  TerrainPageState& state = terrainPageState();
  // Paused before the copy and name buffer change and resumed after the fields are redrawn, so
  // that the entry does not carry the old type's text into the new one.
  ControlRecord* pausedEntry = pauseTextEntry();
  state.currentType = type;
  state.editCopy = terrainRecord(type);
  loadNameField(state.nameText, state.editCopy.name);
  state.rememberedTypes.at(static_cast<size_t>(state.subPage)) = type;
  if (!keepFields) setPageFieldsErase(1, state.controlPage);
  resumeTextEntry(pausedEntry);
  if (state.subPage == kTerrainDataSubPage) {
    showTerrainSwatch(type);
    // Remembering the loaded colour keeps applyTerrainColourChange from taking the selection
    // itself for an edit.
    state.rememberedColour = editedTerrainColour(state.editCopy);
  } else if (state.subPage == kRiversAndCliffsSubPage) {
    setTerrainHexsideCountText(state, type);
  }
  state.neighbours = findNeighbourTerrainTypes(state.subPage, type);
}

void stepTerrainType(bool backwards) {
  const TerrainPageState& state = terrainPageState();
  if (state.currentType == -1) return;
  const int16_t neighbour = backwards ? state.neighbours.previous : state.neighbours.next;
  if (neighbour == -1) return;
  selectTerrainType(neighbour, false);
  drawTerrainPickerLabels(true);
}

// Expects the new sub-page in the state while the current type is still that of the old one, as
// the search for the nearest type starts there. With no type on either side the selection stays as
// it was. The picker labels are not redrawn here.
void restoreSubPageSelection() {
  const TerrainPageState& state = terrainPageState();
  const int16_t remembered = state.rememberedTypes.at(static_cast<size_t>(state.subPage));
  if (remembered != -1) {
    selectTerrainType(remembered, false);
    return;
  }
  const TerrainNeighbours nearest = findNeighbourTerrainTypes(state.subPage, state.currentType);
  if (nearest.previous != -1) {
    selectTerrainType(nearest.previous, false);
  } else if (nearest.next != -1) {
    selectTerrainType(nearest.next, false);
  }
}

void storeTerrainEditCopy() {
  TerrainPageState& state = terrainPageState();
  if (state.currentType == -1) return;
  terrainRecord(state.currentType) = state.editCopy;
}

void clearTerrainSwatch(bool lockHeld) {
  clearScreenRect(kTerrainSwatchX, kTerrainSwatchY, kTerrainSwatchSide, kTerrainSwatchSide, lockHeld);
}

void commitTerrainEdit() {
  TerrainPageState& state = terrainPageState();
  if (state.currentType == -1) return;
  // The order carries the text along: the entry ends into its buffer, the name buffer goes into
  // the copy, and only then is the copy stored. Storing earlier would leave the last typed text
  // out of the record.
  commitTextEntry();
  storeNameField(state.nameText, state.editCopy.name);
  storeTerrainEditCopy();
}

// Only the hex terrains have colour fields; the other groups' colour bytes
// are carried along unseen, and no swatch belongs on their sub-pages.
void applyTerrainColourChange() {
  TerrainPageState& state = terrainPageState();
  if (state.currentType == -1 || state.subPage != kTerrainDataSubPage) return;
  const TerrainColour colour = editedTerrainColour(state.editCopy);
  if (colour == state.rememberedColour) return;
  // Only the three colour bytes are written; other edited fields wait in the copy for a commit.
  // They are stored before the swatch is drawn, since the swatch is asked for by type number and
  // not by colour.
  TerrainTypeRecord& stored = terrainRecord(state.currentType);
  stored.red = colour.red;
  stored.green = colour.green;
  stored.blue = colour.blue;
  state.rememberedColour = colour;
  showTerrainSwatch(state.currentType);
}

}  // namespace vostrel
