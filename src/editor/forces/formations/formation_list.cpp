/*
 * Draws the formation list column, paints the country button and steps through the countries,
 * reading formations and countries straight from the game database. The row colour comes from a
 * callback, so pages with different colours can share the drawing; formationSideRowColour is one
 * such callback.
 */
#include "editor/forces/formations/formation_list.h"

#include "data/game_database.h"
#include "editor/forces/formations/formation_fields.h"
#include "editor/page_grid/record_list/record_list_column.h"
#include "editor/page_grid/record_list/record_list_drawing.h"
#include "game/markers/side_markers.h"
#include "gfx/system/ready_graphics.h"
#include "ui/screen/editor_pictures.h"
#include "ui/screen/screen_controls/control_state_ops.h"

namespace vostrel {

namespace {

// The country button's looks in the buttons picture, 29 rows apart, and
// where its flag goes in each.
constexpr int32_t kFormationFlagX = 367;
constexpr int32_t kFormationFlagY = 606;
constexpr int32_t kFormationFlagLookPitch = 29;
constexpr int16_t kFormationFlagBlend = 5;

bool isEveryFormationListed(size_t index) { return index < gameDatabase().formations.size(); }

}  // namespace

uint16_t formationSideRowColour(GraphicsSystem& graphics, const FormationRecord& formation, bool current) {
  return listRowColour(graphics, formation.side != 0, formation.side, current);
}

void drawFormationList(RecordListPage& page, int16_t current, int16_t offsetWanted, const FormationRowColour& colour) {
  const std::vector<FormationRecord>& formations = gameDatabase().formations;
  // Filled first, because the column below draws the rows the page holds.
  fillRecordListPage(page, formations.size(), current, offsetWanted, isEveryFormationListed);
  drawRecordListColumn(page, current, [&](GraphicsSystem& graphics, int16_t index) {
    const FormationRecord& formation = formations[static_cast<size_t>(index)];
    return RecordListRow{.text = formation.name, .colour = colour(graphics, formation, index == current)};
  });
}

void paintFormationCountryButton(int16_t country) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    // The lock's scope ends before the button is marked for redrawing.
    const DisplayLock lock(graphics);
    // The flag goes to rows 606, 635, 664 and 693 of the picture, one for each look.
    for (int32_t look = 0; look < 4; ++look) {
      drawNationFlag(country, kEditorButtonsPicture, kFormationFlagX, kFormationFlagY + kFormationFlagLookPitch * look,
                     false, kFormationFlagBlend);
    }
  }
  markControlDirty(kFormationCountryButton);
}

// One pass is enough: the first country with a side is remembered for the wrap-around while
// looking for one above. With sides set on 2, 5 and 9, country 5 leads to 9 and 9 back to 2.
int16_t nextFormationCountry(int16_t country) {
  const auto& countries = gameDatabase().countries;
  int16_t first = -1;
  for (int16_t candidate = 0; candidate < static_cast<int16_t>(countries.size()); ++candidate) {
    if (countries[static_cast<size_t>(candidate)].side == 0) continue;
    if (candidate > country) return candidate;
    if (first == -1) first = candidate;
  }
  return first != -1 ? first : country;
}

}  // namespace vostrel
