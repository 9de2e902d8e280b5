#include "loading/saved_games/game_loader.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "data/files/data_fingerprints.h"
#include "data/files/path_routines.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "data/text/typed_names.h"
#include "gfx/system/display_layout.h"
#include "rules/saved_game_services.h"
#include "loading/saved_games/kept_game.h"
#include "loading/saved_games/saved_games.h"
#include "loading/saved_games/turn_script_part.h"
#include "loading/scenario_loading.h"
#include "platform/files/file_system.h"
#include "platform/files/host_path.h"
#include "rules/dice.h"
#include "rules/front_end_services.h"
#include "rules/map/bridges/bridge_hexsides.h"
#include "rules/map/game_in_play.h"
#include "rules/map/display_switches.h"
#include "rules/map/map_view_services.h"
#include "rules/map/pictures/ground_map_picture.h"
#include "rules/screen_services.h"
#include "rules/session_services.h"
#include "rules/turns/start/scenario_start.h"

namespace vostrel {
namespace {

// The prompt's reason that names why a seat's game may not be loaded.
constexpr int32_t kSeatRefusedPromptReason = 6;

// Why a load was refused, in the words a person is told.
constexpr std::string_view kUnreadableSave = "it cannot be read as a saved game of this version";
constexpr std::string_view kFolderOutside = "it names no scenario folder inside the game's Scenarios folder";

// A received game's name becomes part of the names of the files its turns
// are sent in: it may hold what the e-mail set-up's field takes, and a
// tournament game's name carries its round after that, "_NN".
constexpr size_t kReceivedGameNameCharacters = kEmailTextCharacters + 3;

std::string& loadRefusalText() {
  static std::string text;
  return text;
}

// What the name of an e-mail turn file says about its game.
struct EmailGameKind {
  int16_t tournament = 0;
  int16_t secureSetup = 0;
  int16_t biddingSetup = 0;
  int16_t bidReject = 0;
};

// The first seat, from the last one down, whose status forbids the load; 0 when none does.
uint8_t refusedSeatStatus() {
  const auto& seats = gameSettings().seats;
  for (int seat = kSeatCount - 1; seat >= 0; --seat) {
    const uint8_t status = seats[static_cast<size_t>(seat)].seatStatus;
    if (status != 0 && status != kSeatStateValid) return status;
  }
  return 0;
}

std::string_view lastPathName(std::string_view storedPath) {
  const size_t separator = storedPath.rfind('\\');
  return separator == std::string_view::npos ? storedPath : storedPath.substr(separator + 1);
}

// A seat's scenario folder below the scenario root, in its stored form: the
// battle, or the battle and its scenario. Anything else could reach outside
// that root.
std::optional<std::string> seatFolderBelowScenarioRoot(std::string_view folder) {
  std::optional<std::string> stored = storedPathOf(folder);
  if (!stored || std::count(stored->begin(), stored->end(), '\\') > 1) return std::nullopt;
  return stored;
}

std::string scenarioRoot() { return platform::joinProgramPath(folders().programFolder, "Scenarios") + "\\"; }

// The folders of an e-mail game come from the seat playing on this machine.
bool findEmailGameFolders() {
  const GameSettings& settings = gameSettings();
  if (settings.currentSeat >= kSeatCount) return false;
  const std::optional<std::string> seatFolder =
      seatFolderBelowScenarioRoot(settings.seatScenarioFolder[settings.currentSeat]);
  if (!seatFolder) return false;
  FolderTexts& paths = folders();
  paths.scenarioFolder = scenarioRoot() + *seatFolder;
  paths.battleFolder = paths.scenarioFolder;
  const bool ownPictures = platform::isFile(paths.scenarioFolder + "\\ScenarioPicts.qvr");
  activeScenario().ownPictures = ownPictures ? 1 : 0;
  if (!ownPictures) cutPathAfterLastBackslash(paths.battleFolder, 0);
  return true;
}

// The folders every other save names in its header: the battle's is found
// below the scenario root by its last name, whatever folder it was saved in,
// but a save that names a folder outside the game folder is refused.
bool findSavedGameFolders() {
  const std::optional<std::string> storedBattleFolder = storedPathOf(battleInfo().battleFolderName);
  if (!storedBattleFolder) return false;
  const std::string_view battleName = lastPathName(*storedBattleFolder);
  const bool ownPictures = activeScenario().ownPictures != 0;
  const std::string& subfolder = activeScenario().scenarioSubfolder;
  if (!ownPictures && !platform::isSingleComponentName(subfolder)) return false;
  FolderTexts& paths = folders();
  paths.battleFolder = scenarioRoot() + std::string(battleName);
  paths.scenarioFolder = ownPictures ? paths.battleFolder : paths.battleFolder + "\\" + subfolder;
  return true;
}

// False when the save names a folder that may not be used.
bool findGameFolders(int16_t kind, bool useBestFit) {
  if (kind == kSaveKindEmail) return findEmailGameFolders();
  if (useBestFit) return adoptBestFitScenarioFolder() != 0;
  return findSavedGameFolders();
}

void requestScenarioCheck(int16_t kind, const std::string& name, int16_t checkValue) {
  frontEnd().switchDisplayMode(kDisplayLayout1024x768, true);
  frontEnd().setScenarioCheckMessage(kind, name, checkValue);
  screenServices().requestScreen(kScenarioCheckScreen);
  const FolderTexts& paths = folders();
  sharedTextBuffer() = "'" + paths.scenarioFolder + "' - '" + paths.battleFolder + "'";
}

// A scenario already in memory from the same folders only has its tables read again.
bool loadScenarioOfGame() {
  const FolderTexts& paths = folders();
  const int windowMode = activeScenario().ownPictures == 0 ? kWindowedMap : kWholeBattleMap;
  const bool sameScenario =
      paths.battleFolder == paths.loadedBattleFolder && paths.scenarioFolder == paths.loadedScenarioFolder;
  if (!(sameScenario ? loadScenarioTables(windowMode, true) : loadScenario(windowMode))) return false;
  recomputeBridgeHexsides(false);
  mapView().drawOverviewMap(0, 1);
  mapView().drawObjectiveNames(true);
  mapView().requestAllPanelsRedraw();
  setGameInPlay(true);
  return true;
}

void fillEmptySeatFolder(std::string& folder, const std::string& other) {
  if (folder.empty()) folder = other;
}

// The block's player names are the tournament screen's, typed there.
bool namesTournamentPlayersAcceptably(const TournamentBlock& block) {
  return isAcceptableReceivedName(block.texts[0], kEmailTextCharacters) &&
         isAcceptableReceivedName(block.texts[2], kEmailTextCharacters);
}

// Both players of a tournament game start from the tournament screen's block
// and roll the same dice.
void setUpTournamentGame(const std::string& name) {
  SessionServices& session = sessionServices();
  session.setTournamentFileName(name);
  const TournamentBlock& block = session.tournamentBlock();
  GameSettings& settings = gameSettings();
  for (SeatRecord& seat : settings.seats) seat.playerId.fill(0);
  settings.currentSeat = activeScenario().firstSide != 1 ? 1 : 0;
  settings.gameId = block.gameId;
  fillEmptySeatFolder(settings.seatScenarioFolder[0], settings.seatScenarioFolder[1]);
  fillEmptySeatFolder(settings.seatScenarioFolder[1], settings.seatScenarioFolder[0]);
  settings.seats[0].seatStatus = kSeatStateValid;
  settings.seats[1].seatStatus = kSeatStateValid;
  settings.playModeWords[kPlayModeTournament] = 1;
  // The block names both players with their addresses and the copy-to
  // address; the game is named for its round.
  settings.seatTexts1[0] = block.texts[0];
  settings.seatTexts2[0] = block.texts[1];
  settings.seatTexts1[1] = block.texts[2];
  settings.seatTexts2[1] = block.texts[3];
  settings.settingsTexts[1] = block.texts[4];
  char round[8];
  std::snprintf(round, sizeof round, "_%02d", block.round);
  settings.settingsTexts[0] += round;
  // The first roll seeds the dice from the clock; seeding after it keeps
  // that seeding from replacing the tournament's seed.
  rollDice(1, 6, 0);
  if (block.diceSeed != 0) seedDice(static_cast<uint32_t>(block.diceSeed));
}

// The unpacked copy of a received file goes once the game has taken it over,
// or has refused it: the file as it came stays where the player put it.
void deleteUnpackedEmailFile(const std::string& name) {
  const std::optional<std::string> path = savedGameReadPath(name, kSaveKindEmail);
  if (path && platform::isFile(*path)) platform::deleteFile(*path);
}

void resumeSecureSetUp() {
  frontEnd().gameStartChoices() = gameState().sideOptions;
  beginScenarioTurns(true);
}

int16_t openPlayScreen(bool email) {
  const int32_t layout = getDisplayOption(SWITCH_RESOLUTION);
  if (layout != displayLayout) frontEnd().switchDisplayMode(layout, true);
  screenServices().requestScreen(email ? kEmailGameScreen : kMapScreen);
  return kGameLoaded;
}

// The map picture afresh for the loaded turn's ground, with the towns' names
// in the colours of the sides that hold them now: the scenario's load drew
// them as its first turn has them.
void drawLoadedGroundMap() { loadGroundMapPicture(groundCondition(gameState()), true, false); }

bool lessonLoaded(const std::string& name) {
  if (loadGame(name, kSaveKindLesson, false, false) == 0) return false;
  drawLoadedGroundMap();
  return true;
}

}  // namespace

int16_t loadGameWithScenario(int16_t kind, const std::string& name, int16_t checkValue, bool useBestFit,
                             bool alreadyPeeked) {
  const bool email = kind == kSaveKindEmail;
  EmailGameKind emailKind;
  if (email) {
    classifyEmailFileName(name, &emailKind.tournament, &emailKind.secureSetup, &emailKind.biddingSetup,
                          &emailKind.bidReject);
  }
  // The peek and the scenario's load read over the game in play; a refusal
  // puts that game back as it was. The scenario check keeps what the peek
  // read, which its retry loads from.
  const KeptGame kept;
  loadRefusalText().clear();
  // A refusal that another prompt tells of says nothing more.
  const auto refuse = [&kept, email, &name](std::string_view why) {
    kept.putBack();
    if (email) deleteUnpackedEmailFile(name);
    loadRefusalText() = why;
    return kNothingPlayable;
  };
  // A received file that cannot be read, or names what may not become part
  // of a file's name, is told as a bad header.
  const auto refuseReceived = [&refuse] {
    sessionServices().refuseReceivedFile();
    return refuse({});
  };
  const auto refuseUnreadable = [&refuse, &refuseReceived, email] {
    return email ? refuseReceived() : refuse(kUnreadableSave);
  };
  if (!alreadyPeeked && loadGame(name, kind, true, false) == 0) return refuseUnreadable();
  if (email) {
    if (const uint8_t status = refusedSeatStatus(); status != 0) {
      screenServices().setPromptKind(kSeatRefusedPromptReason, status);
      frontEnd().setStartScreenPromptPending(1);
      return refuse({});
    }
    if (!isAcceptableReceivedName(gameSettings().settingsTexts[0], kReceivedGameNameCharacters)) {
      return refuseReceived();
    }
  }
  platform::changeFolder(folders().programFolder);
  if (!findGameFolders(kind, useBestFit)) return refuse(kFolderOutside);
  if (kind == kSaveKindLesson) return lessonLoaded(name) ? kGameLoaded : refuse(kUnreadableSave);
  if (!useBestFit && verifyScenarioFolder() == 0) {
    requestScenarioCheck(kind, name, checkValue);
    return kScenarioCheckShown;
  }
  if (!loadScenarioOfGame()) return refuse("its scenario cannot be loaded: " + lastScenarioLoadFailure());
  // The turn the file carries reaches the replay folder only once the game
  // is accepted: a refused file leaves the last turn's replay as it was.
  CarriedReplayPair received;
  if (loadGame(name, kind, false, false, &received) == 0) return refuseUnreadable();
  drawLoadedGroundMap();
  if (emailKind.tournament != 0) {
    if (!namesTournamentPlayersAcceptably(sessionServices().tournamentBlock())) return refuseReceived();
    setUpTournamentGame(name);
  }
  if (email) {
    if (sessionServices().checkSecureGame() != 0) return refuse({});
    deleteUnpackedEmailFile(name);
    layDownReplayPair(received);
  }
  if (useBestFit) scanDataFiles(folders().scenarioFolder, false, nullptr, nullptr);
  if (emailKind.secureSetup != 0 && emailKind.biddingSetup == 0) resumeSecureSetUp();
  editorActive() = 0;
  if (emailKind.biddingSetup != 0) {
    frontEnd().switchDisplayMode(kDisplayLayout1024x768, true);
    screenServices().requestScreen(kBidScreen);
    setGameInPlay(false);
    return kNothingPlayable;
  }
  return openPlayScreen(email);
}

const std::string& gameLoadRefusal() { return loadRefusalText(); }

}  // namespace vostrel
