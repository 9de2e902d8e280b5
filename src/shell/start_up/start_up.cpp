#include "shell/start_up/start_up.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "audio/effects/sound_manager.h"
#include "audio/music/music_player.h"
#include "data/game_database.h"
#include "data/program_version.h"
#include "data/working_folder.h"
#include "game/game_views.h"
#include "gfx/archives/archive_error_text.h"
#include "gfx/archives/archive_set.h"
#include "gfx/pictures/picture_memory_stats.h"
#include "gfx/system/graphics_system.h"
#include "loading/saved_games/saved_game_body.h"
#include "loading/saved_games/saved_games.h"
#include "platform/files/host_path.h"
#include "platform/files/sets/interrupted_writes.h"
#include "platform/instance_lock.h"
#include "platform/display/message_box.h"
#include "platform/clock/performance_counter.h"
#include "platform/display/splash_window.h"
#include "platform/system_error.h"
#include "platform/clock/tick_timer.h"
#include "rules/map/selection/selected_stack.h"
#include "session/connection/network_connection.h"
#include "session/network_session.h"
#include "shell/start_up/command_line.h"
#include "shell/options/logon_file.h"
#include "shell/screens/game_screen_openers.h"
#include "shell/main_loop.h"
#include "shell/music/music_selection.h"
#include "shell/options/options_file.h"
#include "shell/screens/save_game_as.h"
#include "shell/screens/screen_switching.h"
#include "shell/prompts/shell_screen_prompts.h"
#include "shell/shell_screen_services.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"
#include "shell/sound/shell_sound.h"
#include "shell/start_up/start_up_email.h"
#include "shell/start_up/start_up_failure.h"
#include "shell/start_up/start_up_graphics.h"
#include "shell/stopwatch.h"
#include "ui/interface/interface_error_text.h"
#include "ui/interface/interface_manager.h"
#include "ui/screen/text_entry/text_entry.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr const char* kInstanceLockName = "TEVMutex";
constexpr const char* kPreviousInstanceText =
    "A Previous Instance Of Vostrel Already Exists. Please Exit That Instance And Restart";
constexpr const char* kPreviousInstanceCaption = "Previous Instance Exists!";
constexpr const char* kUnfinishedSaveCaption = "Interrupted Save";

constexpr const char* kSplashBitmap = "Splash.bmp";
constexpr int32_t kSplashSeconds = 3;
constexpr int32_t kMinimumSplashSeconds = 2;
constexpr int32_t kSplashBlendMs = 1500;

constexpr const char* kInterfaceDefinitionFile = "TEVI_Editor.qvi";
constexpr auto kTickPeriod = std::chrono::milliseconds(25);
constexpr int16_t kStartCursorShape = 1;

constexpr int32_t kProgramFolderStep = 3;
constexpr int32_t kArchiveSetStep = 6;
constexpr int32_t kInterfaceManagerStep = 17;

// The program's identifier for the network layer.
constexpr NetworkGuid kApplicationGuid{0x6B, 0x3E, 0x51, 0xA2, 0x94, 0x0C, 0x4F, 0x7D,
                                       0xB1, 0x2A, 0xC8, 0x5E, 0x37, 0xD0, 0x19, 0x8F};

PictureMemoryCounters pictureCounters;

// On the graphics system that runs: the program's own, or a test's.
bool initialiseInterfaceManager(const std::string& definitionPath) {
  InterfaceManager* manager = appState().interfaceManager.get();
  return manager != nullptr && manager->uiInit(definitionPath.c_str(), graphicsSystem(), ignoreInterfaceEvent);
}

// Steps 3 to 10: the folders, the session, the archive set and what the
// command line asks for; sets whether the run starts on an e-mail game.
std::optional<StartUpFailure> prepareFolders(bool& startOnEmail) {
  if (!readWorkingFolder()) {
    const int reason = platform::lastSystemError();
    return StartUpFailure{kProgramFolderStep, "cannot read the current folder", "", "", reason,
                          platform::systemErrorText(reason)};
  }
  // A set kept for a start with the right configuration: the player is told
  // why a save may look old, and the game goes on.
  for (const std::string& notice : platform::finishInterruptedWrites(platform::toHostPath(folders().programFolder))) {
    std::fprintf(stderr, "%s\n", notice.c_str());
    platform::showMessageBox(kUnfinishedSaveCaption, notice, platform::MessageBoxIcon::warning);
  }
  constructNetworkSession(kApplicationGuid);
  mainObjects().archiveSet = std::make_unique<PictureArchiveSet>();
  PictureArchiveSet& archives = *mainObjects().archiveSet;
  if (!archives.initArchiveSet()) {
    const int32_t code = archives.getArchiveError();
    return StartUpFailure{kArchiveSetStep, "cannot prepare the picture archives", "", folders().programFolder, code,
                          std::string(archiveErrorMeaning(code))};
  }
  startOnEmail = false;
  if (startupInfo().commandLine.empty()) {
    createSaveFolders();
    readOptions();
  } else {
    startOnEmail = prepareCommandLineGame(archives);
    prepareStartUp();
  }
  pictureMemoryStats(pictureCounters, archives, nullptr, {}, 0, kStatsReset, 0);
  readLogonFile();
  deleteReplayTempFiles();
  return std::nullopt;
}

// Steps 11 to 15: the archives opened at start and the graphics system.
std::optional<StartUpFailure> startPictures(bool startOnEmail) {
  PictureArchiveSet& archives = *mainObjects().archiveSet;
  if (auto failure = openStartArchives(archives, pictureCounters)) return failure;
  if (auto failure = startGraphicsSystem(archives, startOnEmail)) return failure;
  mainObjects().musicPlayer = constructMusicPlayer();
  GraphicsSystem& graphics = *mainObjects().graphics;
  loadStartPictures(graphics, archives, pictureCounters);
  createWorkPictures(graphics);
  graphics.qvgsSetCursor(kStartCursorShape);
  setTextEntryPicture(kScreenWorkPicture);
  return std::nullopt;
}

// Step 17: the interface manager on the definition file of the current folder.
std::optional<StartUpFailure> startInterfaceManager() {
  appState().interfaceManager = std::make_unique<InterfaceManager>();
  InterfaceManager& manager = *appState().interfaceManager;
  if (!initialiseInterfaceManager(kInterfaceDefinitionFile)) {
    return StartUpFailure{kInterfaceManagerStep, "cannot load the interface definition", kInterfaceDefinitionFile,
                          currentFolderForReport(), manager.lastError,
                          std::string(interfaceErrorMeaning(manager.lastError))};
  }
  setInterfaceManager(&manager);
  manager.uiSetIdleCallback(emptyIdleCallback);
  return std::nullopt;
}

// Steps 18 to 25: what runs once every object exists.
void beginRunning(bool startOnEmail) {
  initUiColours();
  pictureMemoryStats(pictureCounters, *mainObjects().archiveSet, mainObjects().graphics.get(), {}, 0, kStatsReport, 0);
  appState().tickTimer = std::make_unique<platform::TickTimer>();
  appState().tickTimer->start(kTickPeriod);
  clearSelectedStack();
  shellSound().initSoundEffects();
  mainObjects().graphics->qvgsShowCursor();
  requestScreen(startOnEmail ? kEmailTitleScreen : kTitleScreen);
  // A game from e-mail installs the main input on its first tick instead.
  if (startOnEmail) {
    startupInfo().startedOnEmailFile = 1;
  } else {
    installMainInput(0);
  }
  playMusic(kMusicTitle);
}

std::optional<StartUpFailure> createStartObjects() {
  bool startOnEmail = false;
  if (auto failure = prepareFolders(startOnEmail)) return failure;
  if (auto failure = startPictures(startOnEmail)) return failure;
  if (auto failure = startInterfaceManager()) return failure;
  beginRunning(startOnEmail);
  return std::nullopt;
}

}  // namespace

int winMain(const std::string& commandLine, const std::string& executablePath, StartHook startHook) {
  startupInfo().commandLine = commandLine;
  startupInfo().executablePath = executablePath;
  // A second copy says so at once: nothing of it shows before, not even the splash.
  if (checkPreviousInstance() != 0) return 0;
  if (prepareStartUp() != 0) return 0;
  if (startUp() != 0) return 1;
  if (startHook != nullptr) startHook();
  const int exitCode = runMessageLoop();
  shutDown();
  return exitCode;
}

int prepareStartUp() {
  if (startupInfo().splashShown == 0 && !fileExists("Marker_Two", "")) {
    startupInfo().splashShown = 1;
    if (showSplashWindow(kSplashSeconds)) return 1;
  }
  stopwatch().frequency = static_cast<int64_t>(platform::performanceFrequency());
  stopwatch().timerStart();
  return 0;
}

bool showSplashWindow(int32_t seconds) {
  const std::string gameFolder = startingGameFolder(startupInfo().commandLine, startupInfo().executablePath);
  const std::string bitmap = platform::toHostPath(platform::joinProgramPath(gameFolder, kSplashBitmap));
  const int32_t shownSeconds = std::max(seconds, kMinimumSplashSeconds);
  return platform::runSplashWindow(bitmap, kSplashBlendMs, shownSeconds * 1000) == platform::SplashEnd::quitAsked;
}

int checkPreviousInstance() {
  // A lock that cannot be taken at all (no folder will hold it) leaves the
  // program unguarded rather than unable to start.
  if (platform::acquireInstanceLock(kInstanceLockName) != platform::InstanceLock::heldElsewhere) return 0;
  std::fprintf(stderr, "%s\n", kPreviousInstanceText);
  platform::showMessageBox(kPreviousInstanceCaption, kPreviousInstanceText, platform::MessageBoxIcon::warning);
  return 1;
}

void releasePreviousInstanceLock() { platform::releaseInstanceLock(kInstanceLockName); }

int startUp() {
  std::snprintf(versionText().data(), versionText().size(), "%s", kProgramVersion);
  // Before anything can ask for a screen, save a game or draw the map.
  installShellScreenServices();
  installShellScreenPrompts();
  installShellMusicChoice();
  installGameSound();
  installShellSavedGames(true);
  installGameViews();
  installGameScreenOpeners();
  if (auto failure = createStartObjects()) {
    reportStartUpFailure(*failure);
    return -1;
  }
  return 0;
}

int shutDown() {
  // No tick falls due any more: nothing of what follows runs on one.
  if (appState().tickTimer != nullptr) appState().tickTimer->stop();
  // The panels' overlays draw through the graphics system: the manager
  // closes them and frees its tables before the graphics system goes.
  setInterfaceManager(nullptr);
  appState().interfaceManager.reset();
  leaveNetworkSession();
  closeNetworkSession();
  mainObjects().musicPlayer.reset();
  // The effects leave the sound output, which closes after the program.
  getSoundManager().shutdownSoundManager();
  mainObjects().graphics.reset();
  mainObjects().archiveSet.reset();
  destroyNetworkSession();
  // Freed: what stays is the offline session of a program not yet started.
  networkSession() = NetworkSession{};
  return 0;
}

bool loadInterfaceDefinition() {
  return initialiseInterfaceManager(platform::joinProgramPath(folders().programFolder, kInterfaceDefinitionFile));
}

int32_t ignoreInterfaceEvent(DrawRequest&) { return 0; }

void emptyIdleCallback() {}

}  // namespace vostrel
