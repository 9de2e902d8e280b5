#pragma once

// Runs of the program for the tests where players play the demo battle's
// cut scenario by e-mail: each run a process of its own, as a player starts
// the program, in the player's game folder and with the player's
// configuration folder (another configuration folder is another machine),
// played through the window one step a tick; what it found comes back as a
// report. A stand-in for the mail program drops each turn file sent into
// the other player's inbox.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/play_support/demo_play_support.h"

namespace vostrel::test {

inline constexpr const char* kAxisAddress = "axis@one.example";
inline constexpr const char* kAlliedAddress = "allies@two.example";

// One player's installation: a game folder, the inbox the other player's
// turn files arrive in and, when given, a configuration folder of its own.
struct EmailPlayer {
  std::filesystem::path folder{};
  std::filesystem::path inbox{};
  std::filesystem::path configFolder{};
};

// A unit a turn moved and where it went.
struct Arrival {
  int16_t unit = -1;
  Hex hex;
};

// What a run of the program does once it is up.
enum class RunKind {
  // The demo battle starts by e-mail: the first side moves one unit and sends.
  startTheBattle,
  // A secure game starts: its set-up is sent to the other player at once.
  startTheSecureBattle,
  // The received turn: started, the opponent's orders replayed, one unit
  // moved, sent.
  playTheReceivedTurn,
  // As above, but the program stops dead once the unit has moved.
  stopMidTurn,
  // The received file meets an unfinished turn: "Play Previous" resumes it,
  // one more unit moves, and the turn is sent.
  resumeThePreviousTurn,
  // The received file is refused with a prompt at the title; with no sound
  // device the notice of it comes too, before or after, and each is answered.
  expectTheFileRefused,
  // The received turn opens and the run ends there.
  openTheReceivedTurn,
};

struct RunRequest {
  const EmailPlayer* player = nullptr;
  RunKind kind = RunKind::playTheReceivedTurn;
  std::filesystem::path received{};
  // A unit the last turn moved, looked for where it went when the turn opens.
  std::optional<Arrival> expectedArrival{};
  // The battle starts with the players named and addressed as the game
  // folder's settings name them, not as the tests name them.
  bool folderSettings = false;
  // The machine has no sound device the program can open.
  bool noSoundDevice = false;
};

// What a run found.
struct RunReport {
  bool exitedCleanly = false;
  std::vector<std::string> reached;
  std::vector<std::string> faults;
  std::optional<std::string> opened;   // "turn T side S"
  std::optional<std::string> opening;  // the screen the turn opened on
  std::optional<bool> arrivalFound;
  // The orders the replay played and those it counted.
  std::optional<std::pair<int, int>> replayed;
  std::optional<Arrival> moved;
  std::vector<std::string> promptLines;
};

RunReport runProgram(const RunRequest& request);

// A machine of its own named `name`, its inbox and configuration folder
// under `root`, playing in `folder`.
EmailPlayer emailMachine(const std::filesystem::path& root, const std::string& name, std::filesystem::path folder);
// The machine made ready as its installation makes it: its inbox, and the
// product key in its configuration folder. False when the key cannot be made.
bool installEmailMachine(const EmailPlayer& machine);

// The run ended without a fault on its last milestone.
void expectRunReached(const RunReport& run, const std::string& lastMilestone);

// Makes the sender's "AutoEmailer/EmailSender" a stand-in that drops the
// file it is given whole into the receiver's inbox, with the address it was
// sent to in "<file>.to" and its subject and message in "<file>.subject"
// beside it.
void installStandInSender(const EmailPlayer& sender, const EmailPlayer& receiver);
// Waits for the sender, a program of its own, to drop the file: false when
// it has not within a patient wait.
bool arrives(const std::filesystem::path& file);
std::string addressBeside(const std::filesystem::path& file);
// The subject and the message the file was sent with.
std::pair<std::string, std::string> subjectAndMessageBeside(const std::filesystem::path& file);

std::optional<std::vector<uint8_t>> bytesOf(const std::filesystem::path& file);
// The turn file as its sender's program would have made it with the saved
// text `from` (a player's address, the game's name) put as `to`; empty when
// the file holds no such text or cannot be remade.
std::vector<uint8_t> withSavedText(const std::vector<uint8_t>& file, const std::string& from, const std::string& to);
void writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace vostrel::test
