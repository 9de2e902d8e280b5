#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/serializers/data_stream.h"
#include "loading/saved_games/turn_script_part.h"

namespace vostrel {

// Saved games of every kind (see save_kinds.h): a file of the kind's folder
// and extension holding, for kinds 3 and 7, the secure tag, then the common
// header with version 36, the map view origin and the body.

// The 24 bytes that open kinds 3 and 7: "Secure Game" padded with zero bytes
// to 20, then the int32 37.
inline constexpr size_t kSecureTagBytes = 24;

// A save holds the map, the records and at most a turn's script and start
// save; anything larger is no save of this program, and none is written.
inline constexpr size_t kMaxSaveBytes = 64u << 20;

// Writes the game. The view origin is kept inside the map for the current
// layout's view and never below 0. 1 written, 0 when the name may not be
// used or the file could not be written or would be larger than
// kMaxSaveBytes (the old file then stays as it was, and lastSystemError()
// tells why). Unless noRemember or kind 7, the name becomes the last game's
// name.
int16_t saveGame(int16_t viewColumn, int16_t viewRow, const std::string& name, int16_t kind, bool noRemember);

// Reads the game. With peek only the save header is read (an e-mail save
// still reads its game state). 1 read; 0 when the file is missing, the name
// is not a single file name (every kind but 6), the secure tag is wrong, the
// version is not 36, or the body fails. A refused file changes nothing: the
// body is read over the game in play, which is put back whole when any part
// fails, and the turn script and start save an e-mail file carries replace
// the replay pair only once the whole file was read. Given `received`, they
// are handed to it instead, for the game loader to lay down once it has
// accepted the game. An e-mail turn file is not deleted here: the game loader
// does that once it has accepted the game.
int16_t loadGame(const std::string& name, int16_t kind, bool peek, bool noRemember,
                 CarriedReplayPair* received = nullptr);

// The program path a save of the kind is written to or read from; none when
// the name may not be used for that kind, or a link stands in the place of
// its folder.
std::optional<std::string> savedGameWritePath(const std::string& name, int16_t kind);
std::optional<std::string> savedGameReadPath(const std::string& name, int16_t kind);
// The program path a save of the kind would be written to, whether or not it
// may be: what a failed save names.
std::string savedGameWriteTarget(const std::string& name, int16_t kind);

// The save folders, made at start-up; existing ones are kept.
void createSaveFolders();

// Reads a save's common header without checking its tag or name; false when
// the stream is too short.
bool readSaveFileHeader(DataStream& in, int16_t& version, int16_t& count);

// What an e-mail file name says of its game: 3 tournament, 4 secure set-up,
// 5 bidding set-up, 6 bid reject (with secure set-up), 2 an empty name, 1 a
// name with a character a file name cannot hold, 0 an ordinary name. A later
// match replaces an earlier result; the flags are only ever set.
int16_t classifyEmailFileName(std::string_view name, int16_t* tournament, int16_t* secureSetup,
                              int16_t* biddingSetup, int16_t* bidReject);

// Derives the game's folders from a scenario folder path: whether it is its
// own battle, the battle folder (whose path becomes the battle's folder
// name) and the scenario sub-folder.
void adoptScenarioFolder(const std::string& path);

// 1 when the scenario folder's data files match the game (or there is nothing
// to compare, or a matching folder was found and adopted), 0 when none does.
int16_t verifyScenarioFolder();

// Takes the scenario check's best-fit folder as the game's scenario folder; 1.
int16_t adoptBestFitScenarioFolder();

// The name cut at its first ".sav" (in any letter case): that text and
// everything after it go.
std::string withoutSaveEnding(std::string name);

// Saves the game at the map view's origin without the selected-hex mark: the
// mark belongs to the player's screen, not to the game, so it is lifted for
// the save and put back after. saveGame's result.
int16_t saveGameAtView(const std::string& name, int16_t kind, bool notThePlayers);

// Lets the rules save and load through these files: saveGameAs cuts the name
// at ".sav" and saves at the view (saveGameAtView). False puts the headless
// saves back. The program installs the shell's saves instead, which also
// keep the options file up to date.
void installSavedGameFiles(bool on);

}  // namespace vostrel
