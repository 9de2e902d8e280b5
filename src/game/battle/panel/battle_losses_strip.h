#pragma once

#include <cstdint>

#include "game/screen/main_screen_places.h"

namespace vostrel {

struct BattleRecord;

// The strip of lost steps under the dice of a resolved battle: a tile per
// step the defenders (and their strong point) lost, a gap, then a tile per
// step the attackers lost, composed on picture 46 and centred in the panel.

struct LossesStripLayout {
  int32_t step = 0;   // pixels from one tile to the next
  int32_t width = 0;  // of the copied strip
  int32_t x = 0;      // the strip's left edge on the work picture
  int32_t y = 0;
};

// Tiles stand 20 apart, squeezed closer once more than 13 must fit; the
// strip is never wider than the picture it is composed on.
LossesStripLayout lossesStripLayout(int total, int32_t stripPictureWidth, ScreenPlace panel);
// The steps lost by each side, counting units only in entries that name one.
struct StripLosses {
  int defenders = 0;  // with the strong point's when the hex has one
  int strongPoint = 0;
  int attackers = 0;
  bool hasStrongPoint = false;

  // The strong point's tiles take their place even when the hex has lost
  // its strong point; a gap parts the sides when both lost steps.
  int tiles() const;
};

StripLosses countStripLosses(const BattleRecord& record, bool hasStrongPoint);
// Composes and copies the strip; the caller holds the display lock.
void drawLossesStrip(const BattleRecord& record);

}  // namespace vostrel
