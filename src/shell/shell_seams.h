#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/installed_service.h"
#include "ui/input_event.h"

namespace vostrel {

// What the shell asks of the subsystems that start after it: sound and
// music, e-mail game files, the front-end screens and the computer
// opponent's turn. Each installs its own when it exists; until then the
// defaults below are what a run without that subsystem does.

class ShellSoundServices {
public:
  virtual ~ShellSoundServices() = default;
  virtual bool isSoundOn() const = 0;
  virtual void serviceSoundEffects() = 0;
  virtual void initSoundEffects() = 0;
  // The music player's play list (full program paths, played in order),
  // replacing the one it had, and whether it starts again after the last.
  virtual void setMusicPlayList(const std::vector<std::string>& files, bool repeat) = 0;
  virtual void startMusicThread() = 0;
  virtual void stopMusicThread() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
};

class SilentShell : public ShellSoundServices {
public:
  bool isSoundOn() const override { return false; }
  void serviceSoundEffects() override {}
  void initSoundEffects() override {}
  void setMusicPlayList(const std::vector<std::string>&, bool) override {}
  void startMusicThread() override {}
  void stopMusicThread() override {}
  void pauseMusic() override {}
  void resumeMusic() override {}
};

inline ShellSoundServices& shellSound() { return installedService<ShellSoundServices, SilentShell>().get(); }
inline void installShellSound(ShellSoundServices* services) {
  installedService<ShellSoundServices, SilentShell>().install(services);
}

class EmailGameServices {
public:
  virtual ~EmailGameServices() = default;
  // Checks and unpacks a received e-mail game file; false when it cannot.
  virtual bool openReceivedEmailFile(const std::string& folder, const std::string& name) = 0;
  // Remembers the e-mail game's folder and name for its later saves.
  virtual void setEmailGameFile(const std::string& folder, const std::string& name) = 0;
  // Loads the unpacked game: 0 loaded, 1 failed.
  virtual int16_t loadEmailGameFile(const std::string& name) = 0;
  // Copies the secure-game word of the settings into the player details
  // screen.
  virtual void copySecureFlagToDetailsScreen() = 0;
  // The title (0) or the cause (1) of the last e-mail file error.
  virtual std::string getEmailFileErrorText(int16_t which) const = 0;
  // A received e-mail file is set and it is a plain turn file (no
  // tournament, bidding set-up or bid reject).
  virtual bool isPlainEmailTurnFile() const = 0;
  // Makes the next secure-game check return at once.
  virtual void skipNextSecureCheck() = 0;
  // Unpacks and loads the received e-mail game.
  virtual void openReceivedEmailGame() = 0;
  // Starts the saved secure game when there is one.
  virtual int16_t loadSecureGame() = 0;
};

// Without e-mail play no received file can be opened or loaded.
class NoEmailGames : public EmailGameServices {
public:
  bool openReceivedEmailFile(const std::string&, const std::string&) override { return false; }
  void setEmailGameFile(const std::string&, const std::string&) override {}
  int16_t loadEmailGameFile(const std::string&) override { return 1; }
  void copySecureFlagToDetailsScreen() override {}
  std::string getEmailFileErrorText(int16_t) const override { return {}; }
  bool isPlainEmailTurnFile() const override { return false; }
  void skipNextSecureCheck() override {}
  void openReceivedEmailGame() override {}
  int16_t loadSecureGame() override { return 0; }
};

inline EmailGameServices& emailGames() { return installedService<EmailGameServices, NoEmailGames>().get(); }
inline void installEmailGames(EmailGameServices* services) {
  installedService<EmailGameServices, NoEmailGames>().install(services);
}

class FrontEndScreenServices {
public:
  virtual ~FrontEndScreenServices() = default;
  // The options screen's credits roll.
  virtual bool isCreditsRolling() const = 0;
  virtual void stepCreditsRoll() = 0;
  // The reinforcements screen's map area takes input events too.
  virtual bool isReinforcementScreenOpen() const = 0;
  virtual void clickReinforcementMap(InputEvent& event) = 0;
};

class NoFrontEndScreens : public FrontEndScreenServices {
public:
  bool isCreditsRolling() const override { return false; }
  void stepCreditsRoll() override {}
  bool isReinforcementScreenOpen() const override { return false; }
  void clickReinforcementMap(InputEvent&) override {}
};

inline FrontEndScreenServices& frontEndScreens() {
  return installedService<FrontEndScreenServices, NoFrontEndScreens>().get();
}
inline void installFrontEndScreens(FrontEndScreenServices* services) {
  installedService<FrontEndScreenServices, NoFrontEndScreens>().install(services);
}

class ComputerTurnServices {
public:
  virtual ~ComputerTurnServices() = default;
  // One step of the computer opponent's open turn, on the tick.
  virtual void aiTick() = 0;
};

class NoComputerTurn : public ComputerTurnServices {
public:
  void aiTick() override {}
};

inline ComputerTurnServices& computerTurn() { return installedService<ComputerTurnServices, NoComputerTurn>().get(); }
inline void installComputerTurn(ComputerTurnServices* services) {
  installedService<ComputerTurnServices, NoComputerTurn>().install(services);
}

}  // namespace vostrel
