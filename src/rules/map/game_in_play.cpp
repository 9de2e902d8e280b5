/*
 * One shared flag, false until setGameInPlay first turns it on.
 */
#include "rules/map/game_in_play.h"

namespace vostrel {

namespace {

bool gameInPlay = false;

}  // namespace

void setGameInPlay(bool on) { gameInPlay = on; }

bool isGameInPlay() { return gameInPlay; }

}  // namespace vostrel
