#pragma once

#include <string>

namespace vostrel {

// Copies the computer opponent's plan files of the plan `planName`
// ("<planName>_Axis.ai" and "<planName>_Allied.ai") from `fromFolder` into
// `toFolder` byte for byte, so that a scenario cut from a battle keeps its
// battle's plans. A side without a plan file, or a plan name that is no
// single file name, has nothing to copy. A copy is staged in the data file
// batch open on this thread, if any (data_file_batch.h). False when a copy
// cannot be made:
// lastDataFileWriteFailure() then names the file's path and gives the reason.
bool copyScenarioPlanFiles(const std::string& planName, const std::string& fromFolder, const std::string& toFolder);

}  // namespace vostrel
