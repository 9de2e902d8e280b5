#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock/tick_timer.h"

namespace vostrel {

class GraphicsSystem;
class InterfaceManager;
class MusicPlayer;
class PictureArchiveSet;

// The shell's process-wide records. Each exists once and lives until the
// process ends; tests put them back with resetShellState.

struct StartupInfo {
  std::string commandLine;  // as given; start-up lower-cases it
  std::string executablePath;
  int16_t splashShown = 0;
  int16_t startedOnEmailFile = 0;  // from start-up until the e-mail game named on the command line is loaded
  int32_t frameCount = 0;          // ticks counted for the frame-rate figure
  int16_t emailStartStep = 0;      // ticks of the e-mail start steps
};

struct MainObjects {
  int32_t frameRate = 0;
  std::unique_ptr<PictureArchiveSet> archiveSet;
  std::unique_ptr<GraphicsSystem> graphics;
  std::unique_ptr<MusicPlayer> musicPlayer;  // made after the graphics system
};

struct AppState {
  std::unique_ptr<InterfaceManager> interfaceManager;
  // The 25 ms tick thread; its flag is the tick that is due.
  std::unique_ptr<platform::TickTimer> tickTimer;
  int16_t appInactive = 0;      // while the window is minimised
  int16_t redrawCountdown = 0;  // ticks until the screen is repainted after (de)activation
};

inline constexpr size_t kVersionTextBytes = 20;

StartupInfo& startupInfo();
MainObjects& mainObjects();
AppState& appState();
// "v1.20" once start-up has run; shown by the front-end screens and stored in e-mail files.
std::array<char, kVersionTextBytes>& versionText();
// The bare name of the e-mail game file named on the command line.
std::string& emailStartFile();

// Frees what the records own and zeroes them, for tests.
void resetShellState();

}  // namespace vostrel
