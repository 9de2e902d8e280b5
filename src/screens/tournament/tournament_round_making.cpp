/*
 * Collects the page's names, addresses and settings into a round file, has it made, and mails it
 * when asked. The steps run from checks to lasting changes: a refused address, a missing game id
 * or a file that was not made returns before the file number or the options file is touched.
 */
#include "screens/tournament/tournament_round_making.h"

#include <optional>
#include <string>

#include "data/game_database.h"
#include "net/email_address.h"
#include "net/tournament/tournament_round.h"
#include "platform/process/random_guid.h"
#include "screens/tournament/tournament_state.h"
#include "shell/options/options_file.h"
#include "shell/prompts/prompt.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/text_entry/text_entry.h"

namespace vostrel {

void makeTournamentRound(bool send) {
  // Typing is ended before the names and addresses are read below.
  if (isTextEntryActive()) endTextEntry();
  const TournamentScreenState& state = tournamentScreenState();
  GameSettings& settings = gameSettings();
  const std::string axisName = state.axisName.data();
  const std::string axisAddress = state.axisAddress.data();
  const std::string alliedName = state.alliedName.data();
  const std::string alliedAddress = state.alliedAddress.data();
  // A text typed just now counts: the first player is taken from the page.
  const bool axisFirst = tournamentAxisMovesFirst();
  // The block carries both addresses to the players' mail programs.
  for (const std::string* address : {&axisAddress, &alliedAddress}) {
    if (!isPlainOrNoEmailAddress(*address)) {
      showMessagePrompt("Round Not Made", plainEmailAddressRefusal(*address));
      return;
    }
  }

  TournamentRoundFile round{.baseFile = state.baseFile,
                            .tournament = state.tournamentName,
                            .fileNumber = settings.tournamentNumber,
                            .firstPlayer = axisFirst ? axisName : alliedName};
  // The order is fixed by position: Axis name and address, then Allied name and address.
  round.block.texts = {axisName, axisAddress, alliedName, alliedAddress, ""};
  round.block.round = settings.tournamentRound;
  round.block.diceSeed = settings.tournamentSeed;
  const std::optional<platform::Guid> gameId = platform::newRandomGuid();
  if (!gameId) return;
  round.block.gameId = *gameId;
  const std::optional<std::string> file = makeTournamentRoundFile(round);
  if (!file) return;

  // The round already holds its own copy of the number: a file made as number 3 leaves 4 in the
  // settings for the next one.
  ++settings.tournamentNumber;
  writeOptions();
  if (!send) return;
  // The address is that of the side moving first, but the two names go in the same order whichever
  // side that is.
  mailTournamentRoundFile(*file, tournamentRoundMailTexts(axisFirst ? axisAddress : alliedAddress,
                                                          settings.tournamentRound, alliedName, axisName));
  if (InterfaceManager* manager = interfaceManager()) manager->uiRequestQuit();
}

}  // namespace vostrel
