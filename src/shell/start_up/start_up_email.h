#pragma once

namespace vostrel {

class PictureArchiveSet;

// Start-up's folder step for a run started on an e-mail game file: the
// program's folder becomes the executable's installation (also the archive
// set's game folder and the current folder), the save folders are made and
// the received file is checked and unpacked. True when it unpacked: the game
// is then loaded on the first ticks. A file that cannot be used, or a name
// that is not a plain file name, leaves the title screen's prompt to report
// it instead.
bool prepareCommandLineGame(PictureArchiveSet& archives);

}  // namespace vostrel
