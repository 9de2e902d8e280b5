#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vostrel {

// Names the turn file after the game, its turn and side to move, and saves
// the game under it as an e-mail turn file ("<base>.dat" in the Send
// folder). True when it was written.
bool saveEmailTurnFile();

// Sends the turn, or the armed bid return, to the seat after the current
// one, which becomes the current seat (for a bid return too). A turn ends its
// recording, is saved, compressed and stamped into "<base>.vsl" in
// "SaveEmail\Send"; with mail the installation's sender is then started with
// it and `requestQuit` asks the program to close. A sender that cannot start
// is reported on the error stream and the program closes all the same: the
// file stays in "SaveEmail\Send" for the player to mail. 0 done; 1 when the
// turn file could not be made (the game name is no file name, the save
// failed, or the compression failed, which leaves the .dat in place); 2,
// with mail or without, when an address the file would carry is one its
// receiver refuses (firstRefusedEmailAddress): then nothing is made or sent
// and the seat stays.
int16_t sendEmailTurn(bool withMail, const std::function<void()>& requestQuit);

// Opens the received file `name` (without ".vsl") of the Play folder: 0 when
// it is there and could not be opened (the title's prompt then tells why),
// else 1, also when there is no such file.
int16_t unpackPendingEmailTurn(const std::string& name);

}  // namespace vostrel
