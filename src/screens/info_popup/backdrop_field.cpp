/*
 * Adds a second backdrop figure to the page, which repeats a strip of the backdrop picture 591
 * wide and 88 high further down.
 */
#include "screens/info_popup/backdrop_field.h"

#include <cstdint>

#include "screens/info_popup/info_popup_state.h"

namespace vostrel {

namespace {

constexpr int32_t kFieldFootX = 14;
constexpr int32_t kFieldFootWidth = 591;
// The strip ends at 120 + 88 - 1 = 207, the light field's last row.
constexpr int32_t kFieldFootSourceY = 120;
constexpr int32_t kFieldFootHeight = 88;
constexpr int32_t kFieldFootY = 198;

}  // namespace

void addBackdropFieldFoot(InfoPage& page) {
  InfoItem& foot = addInfoFigure(page, InfoItemKind::backdrop, kFieldFootX, kFieldFootY, kInfoPopupBackdropPicture,
                                 kFieldFootX, kFieldFootSourceY);
  foot.width = kFieldFootWidth;
  foot.height = kFieldFootHeight;
}

}  // namespace vostrel
