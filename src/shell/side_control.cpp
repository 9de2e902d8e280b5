/*
 * Tells from the game state's side options whether a person plays a side.
 */
#include "shell/side_control.h"

#include "data/game_database.h"

namespace vostrel {

int32_t isSideHuman(int16_t side, int16_t* bothAreaChoicesSet) {
  const SideOptionBlocks& blocks = gameState().sideOptions;
  if (bothAreaChoicesSet != nullptr) {
    *bothAreaChoicesSet =
        blocks[kSideAxis][kOptionAreasOfOps] != 0 && blocks[kSideAllied][kOptionAreasOfOps] != 0 ? 1 : 0;
  }
  // The side indexes the option blocks below, so other numbers must leave here; the area answer
  // above is already written by then.
  if (side != kSideAxis && side != kSideAllied) return 0;
  return blocks[static_cast<size_t>(side)][kOptionComputerLevel] == 0 ? 1 : 0;
}

}  // namespace vostrel
