#pragma once

namespace vostrel {

// A hot-seat turn, or a computer turn a person watches, hands its recording
// to the next player: the recording stops, and the start save and script it
// wrote become the pair the next side replays ("BuildSave.sav" and "BuildScript.dat" of the replay folder
// copied over "ReplaySave.sav" and "ReplayScript.dat").
void copyBuildFilesToReplay();

}  // namespace vostrel
