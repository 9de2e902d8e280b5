#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/installed_service.h"

namespace vostrel {

// The secure game data file starts with this tag (19 characters and a NUL in
// a 20-byte field); the secure saves accept it in place of their own tag.
inline constexpr std::string_view kSecureDataTag = "Vostrel Secure Data";
static_assert(kSecureDataTag.size() == 19);

inline constexpr int kTournamentTexts = 5;
inline constexpr int kTournamentGameIdBytes = 16;

// What the tournament screen set up for a tournament game: the Axis player's
// name and address, the Allied player's, the copy-to address, the round, the
// dice seed both players roll with (0 none) and the game's identifier.
struct TournamentBlock {
  std::array<std::string, kTournamentTexts> texts;
  uint8_t round = 0;
  int16_t diceSeed = 0;
  std::array<uint8_t, kTournamentGameIdBytes> gameId{};
};

// What the rules ask of the game session around them (hot-seat and e-mail play).
class SessionServices {
public:
  virtual ~SessionServices() = default;

  // Records the turn state after a move or a battle where the kind of game
  // keeps one (hot-seat and secure e-mail games). The session tells the
  // player itself of a record it could not keep.
  virtual void saveTurnEndState() = 0;
  // 0 when the loaded e-mail game may be played here (its addresses are plain
  // addresses, and it agrees with the player's secure game record); otherwise
  // the title's prompt is raised and non-zero returned.
  virtual int16_t checkSecureGame() = 0;
  // A received e-mail file that cannot be read, or that names what may not
  // become part of a file's name here, is refused as a bad header: the
  // title's prompt says so.
  virtual void refuseReceivedFile() = 0;
  // Deletes the secure game's files and refreshes their guards.
  virtual void deleteSecureGameFiles() = 0;
  // The tournament file name the tournament screen shows.
  virtual void setTournamentFileName(const std::string& name) = 0;
  // The tournament screen's block for the game being loaded.
  virtual const TournamentBlock& tournamentBlock() const = 0;
};

// No session subsystem: no hot-seat or e-mail game exists, so there is
// nothing to record or check, and the tournament block is empty.
class LocalOnlySession : public SessionServices {
public:
  void saveTurnEndState() override {}
  int16_t checkSecureGame() override { return 0; }
  void refuseReceivedFile() override {}
  void deleteSecureGameFiles() override {}
  void setTournamentFileName(const std::string&) override {}
  const TournamentBlock& tournamentBlock() const override { return emptyBlock_; }

private:
  TournamentBlock emptyBlock_;
};

inline SessionServices& sessionServices() { return installedService<SessionServices, LocalOnlySession>().get(); }
// Null puts the headless one back.
inline void installSessionServices(SessionServices* services) { installedService<SessionServices, LocalOnlySession>().install(services); }

}  // namespace vostrel
