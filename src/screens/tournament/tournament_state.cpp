#include "screens/tournament/tournament_state.h"

#include "data/game_database.h"

namespace vostrel {

TournamentScreenState& tournamentScreenState() {
  static TournamentScreenState state;
  return state;
}

void resetTournamentScreenState() { tournamentScreenState() = TournamentScreenState{}; }

// The base file's game state says who opens it once the file is peeked at.
bool tournamentAxisMovesFirst() { return gameState().firstSide == kSideAxis; }

}  // namespace vostrel
