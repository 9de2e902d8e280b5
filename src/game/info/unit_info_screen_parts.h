#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/info/unit_info_screen_state.h"
#include "gfx/colour_packing.h"

namespace vostrel {

class GraphicsSystem;
struct UnitRecord;

// The pieces of the unit information screen. Positions are the 1024 x 768
// ones; the drawing adds the screen state's display offset. The pieces that
// draw by themselves take the display lock; those handed the graphics system
// expect their caller to hold it.

// The fixed boxes of the screen.
inline constexpr int32_t kStatusBoxX = 671;
inline constexpr int32_t kStatusBoxY = 482;
inline constexpr int32_t kStatusBoxWidth = 352;
inline constexpr int32_t kStatusBoxHeight = 58;
inline constexpr int32_t kPanelBoxX = 745;
inline constexpr int32_t kPanelBoxY = 341;
inline constexpr int32_t kPanelBoxWidth = 203;
inline constexpr int32_t kPanelBoxHeight = 109;

// The nation tabs: flags, frames and the note on a hidden order of battle.
void drawUnitInfoTabs();
// The country whose tab lies under the screen point, -1 none.
int16_t unitInfoTabAt(int32_t x, int32_t y);

// The current formation with its superior and subordinates, or the nation's
// naval units; with `hitTest` nothing is drawn and the counter under the
// stored pointer position is answered instead.
std::optional<UnitInfoCounter> drawUnitInfoLists(bool hitTest);
// One unit's counter in a list, tinted and labelled by its state.
void drawInfoScreenCounter(GraphicsSystem& graphics, int16_t unit, int32_t x, int32_t y);
bool isListedNavalUnit(int16_t unit);
// The OMA the unit waits in or is bound to (0 up), none while it is neither.
std::optional<int> unitOmaSlot(const UnitRecord& unit);

// What the status line says of a unit; `findable` is set when the line shows
// where the unit stands on the map for its own side.
std::string unitInfoStatusText(int16_t unit, bool& findable);
// The status line, highlight and information panel of a clicked unit.
void showUnitInfoStatus(const UnitInfoCounter& counter);
// Forgets the highlight and empties the status box.
void clearUnitInfoStatus();

void frameWorkArea(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t width, int32_t height, ColourTriple colour);
// Bitmap text with a black face on the work picture, no shadow.
void writeWorkText(GraphicsSystem& graphics, const std::string& text, int32_t x, int32_t y, int32_t font,
                   ColourTriple edge, int32_t alignment);

inline constexpr ColourTriple kInfoGrey{128, 128, 128};
inline constexpr ColourTriple kDarkGreen{0, 192, 0};
inline constexpr ColourTriple kLightGreen{0, 255, 0};
inline constexpr ColourTriple kInfoRed{255, 0, 0};
// The edge of the screen's titles and notes.
inline constexpr ColourTriple kNoteEdge{192, 192, 0};

}  // namespace vostrel
