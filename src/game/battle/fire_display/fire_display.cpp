#include "game/battle/fire_display/fire_display.h"

#include "game/battle/fire_display/fire_close_up.h"
#include "game/battle/fire_display/fire_targets.h"
#include "game/battle/screen_areas/combat_screen_areas.h"
#include "game/counters/sheet_drawing.h"
#include "game/screen/main_screen_places.h"
#include "gfx/system/ready_graphics.h"
#include "rules/records/bombard_record.h"

namespace vostrel {

namespace {

// The close-up stands inside the combat table box, this far from its corner.
constexpr int32_t kCloseUpRight = 44;
constexpr int32_t kCloseUpDown = 57;
// The targets start this far into the battle panel's strip.
constexpr int32_t kTargetsRight = 6;
constexpr int32_t kTargetsDown = 8;

// A battle shown there before leaves nothing behind: the area shows the
// screen's backdrop again.
void restoreBackdrop(GraphicsSystem& graphics, const ScreenRect& area) {
  copyCell(graphics, kScreenBackgroundPicture, {area.x, area.y}, area.w, area.h, kScreenWorkPicture, area.x, area.y,
           false);
}

}  // namespace

void drawFireDisplay(const BombardRecord& record) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    const ScreenRect strip = battlePanelStrip();
    for (const ScreenRect& area : {combatTableColumn(), strip, hexViewPanelArea()}) restoreBackdrop(*graphics, area);
    const ScreenPlace box = combatTableBoxOrigin();
    const BombardTargetEntry& first = record.targets[0];
    drawFireCloseUp(*graphics, first.col, first.row, box.x + kCloseUpRight, box.y + kCloseUpDown);
    drawFireTargets(*graphics, record, strip.x + kTargetsRight, strip.y + kTargetsDown);
  }
  graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
