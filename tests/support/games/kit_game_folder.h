#pragma once

#include <filesystem>
#include <string>

namespace vostrel::test {

// Fills `to` with the kit's whole game folder, which the test may change.
// Drawing the folder takes seconds in a sanitizer build and every test runs
// in a process of its own, so the build writes it once and each test copies
// that; without the build's folder the kit draws one for the process. Empty
// when the copy is whole, else why not.
std::string copyKitGameFolder(const std::filesystem::path& to);

// Fills `to` with what kit::writeDemoGameFolder writes, which the test may
// change: the process writes it once (which takes seconds too) and each test
// copies that. The data set is left as it is: the test loads the scenario it
// plays. Empty when the copy is whole, else why not.
std::string copyDemoGameFolder(const std::filesystem::path& to);

}  // namespace vostrel::test
