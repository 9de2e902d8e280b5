/*
 * Drives the program's start and end in a game folder built for the test, then reads the shared
 * state they leave behind: graphics system, interface manager, folders, start-up information and
 * pending screen. Parameterised suites cover the window a marker file chooses, the wording of a
 * failed start and a start from an e-mail game file. Marker files, options and the command line
 * must be in place before startUp or winMain runs, because the start reads them. Message boxes and
 * standard error are recorded where a report is expected.
 */
#include "shell/start_up/start_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "platform/files/file_system.h"
#include "platform/instance_lock.h"
#include "rules/front_end_services.h"
#include "shell/start_up/command_line.h"
#include "shell/start_up/start_up_failure.h"
#include "shell/shell_seams.h"
#include "shell/stopwatch.h"
#include "start_up_fixture.h"
#include "support/stand_ins/recording_message_boxes.h"
#include "ui/interface/interface_manager.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::start_up_test {
namespace {

using test::StartUpTest;

// An unreadable current folder becomes an empty string, so the tests can compare plain strings
// without unwrapping an optional.
std::string currentFolder() { return platform::currentFolder().value_or(""); }

// A marker file in the game folder and the window size and layout it must lead to.
struct DisplayCase {
  const char* marker;
  int32_t width;
  int32_t height;
  int32_t layout;
};

class StartUpDisplayTest : public StartUpTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(StartUpDisplayTest, StartsInTheMarkedWindowOnTheTitleScreen) {
  const DisplayCase& c = GetParam();
  root_.writeFile(std::string("build/game/") + c.marker, "");
  // The options ask for 1280x1024 in both cases. The TEV_window case still expects 1024x768, which
  // shows that the marker wins over the saved resolution.
  root_.writeFile("build/game/options.txt", "VideoResolution = 1280x1024\r\n");

  ASSERT_EQ(startUp(), 0);
  GraphicsSystem* graphics = graphicsSystem();
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(graphics, mainObjects().graphics.get());
  EXPECT_EQ(graphics->qvgsGetScreenWidth(), c.width);
  EXPECT_EQ(graphics->qvgsGetScreenHeight(), c.height);
  uint8_t windowed = 0;
  // Null is passed for each part of the display mode the test does not need.
  graphics->qvgsGetDisplayMode(nullptr, &windowed, nullptr, nullptr, nullptr);
  EXPECT_EQ(windowed, 1);
  EXPECT_EQ(displayLayout, c.layout);

  EXPECT_STREQ(versionText().data(), "v1.20");
  EXPECT_EQ(folders().programFolder, currentFolder());
  EXPECT_EQ(pendingScreen(), 2);
  EXPECT_EQ(startupInfo().startedOnEmailFile, 0);
  ASSERT_NE(interfaceManager(), nullptr);
  EXPECT_TRUE(interfaceManager()->uiIsPanelOpen(0));  // the main input is installed at once
  EXPECT_EQ(uiColours().colourKey.packed, 0xF81F);
  ASSERT_NE(appState().tickTimer, nullptr);
  EXPECT_TRUE(appState().tickTimer->isRunning());
  int32_t width = 0;
  int32_t height = 0;
  // Picture 12 has to take the size of the window, so its expected dimensions change with the
  // marker.
  EXPECT_TRUE(graphics->qvgsGetPictureDims(12, width, height));
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Markers, StartUpDisplayTest,
                         ::testing::Values(DisplayCase{"Marker_Three", 1280, 1024, 1},
                                           DisplayCase{"TEV_window", 1024, 768, 0}));

TEST_F(StartUpTest, MarkerTwoSkipsTheSplashButStartsTheStopwatch) {
  // The stopwatch is shared program state. Clearing its flag first means the 1 read below can only
  // come from prepareStartUp.
  stopwatch().running = 0;
  EXPECT_EQ(prepareStartUp(), 0);
  EXPECT_EQ(startupInfo().splashShown, 0);
  EXPECT_EQ(stopwatch().running, 1);
}

TEST_F(StartUpTest, ShutDownClosesOpenPanelsBeforeTheGraphicsSystemGoes) {
  root_.writeFile("build/game/TEV_window", "");
  ASSERT_EQ(startUp(), 0);
  // Panel 0 is open since the start, so with panel 1 there are two panels for shutDown to close.
  ASSERT_TRUE(interfaceManager()->uiOpenPanel(1, 10, 10, 200, nullptr));
  ASSERT_TRUE(interfaceManager()->uiIsPanelOpen(0));

  EXPECT_EQ(shutDown(), 0);
  // Under the address sanitizer a control overlay deleted after its
  // graphics system, or drawn after its table, fails the run.
  EXPECT_EQ(interfaceManager(), nullptr);
  // The application state holds its own pointer to the manager, which has to be cleared too or it
  // would dangle.
  EXPECT_EQ(appState().interfaceManager, nullptr);
  EXPECT_EQ(graphicsSystem(), nullptr);
  EXPECT_EQ(mainObjects().archiveSet, nullptr);
}

TEST_F(StartUpTest, LoadsTheInterfaceDefinitionOfTheProgramFolderAgain) {
  root_.writeFile("build/game/TEV_window", "");
  ASSERT_EQ(startUp(), 0);
  // Run from elsewhere, the program folder still finds its file.
  inFolder_.emplace(root_.path());
  EXPECT_TRUE(loadInterfaceDefinition());
  // The file name is joined with a backslash even where the folder itself is written with slashes,
  // so the expected text must be built the same way.
  EXPECT_EQ(interfaceManager()->definitionPath, folders().programFolder + "\\TEVI_Editor.qvi");
}

// A file of the game folder gone or cut short, and what the person at the
// screen reads about it.
struct MissingFileCase {
  const char* file;
  int64_t keptBytes;  // -1: the file is gone
  // This and the next three fields are fragments looked for anywhere in the box text, not whole
  // lines of it.
  const char* step;
  const char* action;
  const char* errorCode;
  const char* meaning;
};

class StartUpFailureTest : public StartUpTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(StartUpFailureTest, ReportsStepFileFolderAndCodeInWordsAndExitsWithOne) {
  const MissingFileCase& c = GetParam();
  root_.writeFile("build/game/TEV_window", "");
  // A missing file and a truncated one fail differently: a removed archive gives error 3001, while
  // one cut to 100 bytes can be opened and gives 3008.
  if (c.keptBytes < 0) {
    std::filesystem::remove(gameFolder() / c.file);
  } else {
    std::filesystem::resize_file(gameFolder() / c.file, static_cast<uintmax_t>(c.keptBytes));
  }
  test::RecordingMessageBoxes boxes;

  ::testing::internal::CaptureStderr();
  const int exitCode = winMain("", "", nullptr);
  const std::string report = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(exitCode, 1);
  ASSERT_EQ(boxes.boxes.size(), 1U);
  const test::RecordingMessageBoxes::Box& box = boxes.boxes[0];
  EXPECT_EQ(box.caption, "Vostrel Cannot Start");
  EXPECT_EQ(box.icon, platform::MessageBoxIcon::error);
  // The box says in lines what the terminal says in one.
  std::string boxAsOneLine = box.text;
  // Each line break becomes one space, so the box's three lines join into the terminal's single
  // line, which adds only its final newline.
  std::replace(boxAsOneLine.begin(), boxAsOneLine.end(), '\n', ' ');
  EXPECT_EQ(report, boxAsOneLine + "\n");
  // Two line breaks mean exactly three lines, none of them ending in a break of its own beyond
  // those.
  EXPECT_EQ(std::count(box.text.begin(), box.text.end(), '\n'), 2) << box.text;
  // File and folder are searched for with their label and quotes, so a bare name elsewhere in the
  // text does not satisfy the check.
  for (const std::string& part : {std::string(c.step), std::string(c.action), "file \"" + std::string(c.file) + "\"",
                                  "folder \"" + currentFolder() + "\"", std::string(c.errorCode),
                                  std::string(c.meaning)}) {
    EXPECT_NE(box.text.find(part), std::string::npos) << part << " is not in: " << box.text;
  }
}

// The cases follow the order of the start: archives at step 11, graphics at step 12, interface
// definition at step 17. Both archive cases share a step and an action and differ only in code and
// meaning.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFailureTest,
    ::testing::Values(MissingFileCase{"StandardSplash.qvr", -1, "step 11", "cannot open the picture archive",
                                      "error code 3001", "a file cannot be opened"},
                      MissingFileCase{"Views.qvr", 100, "step 11", "cannot open the picture archive",
                                      "error code 3008", "cut short or damaged"},
                      MissingFileCase{"TEV_Editor.qvg", -1, "step 12", "cannot start the graphics system",
                                      "error code 5001", "the graphics definition file cannot be opened"},
                      MissingFileCase{"TEVI_Editor.qvi", -1, "step 17", "cannot load the interface definition",
                                      "error code 6001", "the interface definition file cannot be opened"}));

// The failure is filled in the order step, action, file, folder, error code and meaning; the text
// is the complete sentence expected for it.
struct DescriptionCase {
  StartUpFailure failure;
  const char* text;
};

class StartUpFailureTextTest : public ::testing::TestWithParam<DescriptionCase> {};

// What is not known is left out rather than shown as an empty name.
TEST_P(StartUpFailureTextTest, NamesWhatIsKnown) {
  EXPECT_EQ(describeStartUpFailure(GetParam().failure), GetParam().text);
}

// The four cases are file and folder both known, folder only, file only, and neither. The word
// "in" appears only when both are known, and with neither the error code follows the colon
// directly.
INSTANTIATE_TEST_SUITE_P(
    Parts, StartUpFailureTextTest,
    ::testing::Values(
        DescriptionCase{{11, "cannot open the picture archive", "Picts.qvr", "/g", 3001, "gone"},
                        "Start-up failed at step 11, cannot open the picture archive: file \"Picts.qvr\" in folder "
                        "\"/g\", error code 3001 (gone)"},
        DescriptionCase{{6, "cannot prepare the picture archives", "", "/g", 3019, "no folder"},
                        "Start-up failed at step 6, cannot prepare the picture archives: folder \"/g\", error code "
                        "3019 (no folder)"},
        DescriptionCase{{12, "cannot start the graphics system", "TEV_Editor.qvg", "", 5001, "gone"},
                        "Start-up failed at step 12, cannot start the graphics system: file \"TEV_Editor.qvg\", "
                        "error code 5001 (gone)"},
        DescriptionCase{{3, "cannot read the current folder", "", "", 2, "No such file or directory"},
                        "Start-up failed at step 3, cannot read the current folder: error code 2 (No such file or "
                        "directory)"}));

// The second copy says so before it shows anything: no splash first, even
// where the splash would show.
TEST_F(StartUpTest, ASecondInstanceSaysSoInABoxBeforeAnySplashAndExitsWithZero) {
  // The test takes the lock under the program's own name first, so the attempt made inside winMain
  // finds it held.
  ASSERT_EQ(platform::acquireInstanceLock("TEVMutex"), platform::InstanceLock::acquired);
  std::filesystem::remove(gameFolder() / "Marker_Two");
  test::RecordingMessageBoxes boxes;

  ::testing::internal::CaptureStderr();
  const int exitCode = winMain("", "", nullptr);
  const std::string report = ::testing::internal::GetCapturedStderr();

  // A second copy is not a failure: it exits with 0 and a warning icon, where a failed start exits
  // with 1 and an error icon.
  EXPECT_EQ(exitCode, 0);
  constexpr const char* kText =
      "A Previous Instance Of Vostrel Already Exists. Please Exit That Instance And Restart";
  EXPECT_EQ(report, std::string(kText) + "\n");
  ASSERT_EQ(boxes.boxes.size(), 1U);
  EXPECT_EQ(boxes.boxes[0].caption, "Previous Instance Exists!");
  EXPECT_EQ(boxes.boxes[0].text, kText);
  EXPECT_EQ(boxes.boxes[0].icon, platform::MessageBoxIcon::warning);
  EXPECT_EQ(startupInfo().splashShown, 0);
  // No archive set and no graphics system show that the start stopped before either was made.
  EXPECT_EQ(mainObjects().archiveSet, nullptr);
  EXPECT_EQ(graphicsSystem(), nullptr);
}

// A save interrupted in the game folder that this start cannot finish (it
// reaches a folder, such as another configuration's, this start may not):
// the start says so in a box and on the terminal, keeps the save's journal
// for a start that can, and goes on.
TEST_F(StartUpTest, AnInterruptedSaveThisStartCannotFinishIsSaidAndKept) {
  const std::filesystem::path elsewhere = root_.makeFolder("elsewhere");
  // The journal names a file outside the game folder, which is what keeps this start from
  // finishing the save. The path is canonical, so a symbolic link in the temporary root does not
  // change its spelling.
  const std::string member = (std::filesystem::canonical(elsewhere) / "registry").string();
  // The length 3 is given explicitly because a string built from the bare literal would end at its
  // first zero byte and lose all three.
  const std::filesystem::path journal = root_.writeFile(
      "build/game/.vostrel-5.set", "vostrel file set 1\n" + member + std::string("\0\0\0", 3) + "end\n");
  test::RecordingMessageBoxes boxes;

  ::testing::internal::CaptureStderr();
  ASSERT_EQ(startUp(), 0);
  const std::string report = ::testing::internal::GetCapturedStderr();

  const std::string notice =
      "An interrupted save of " + std::filesystem::canonical(gameFolder()).string() + " could not be finished here";
  // The notice is searched for rather than compared with the whole report, so other terminal lines
  // do not matter here.
  EXPECT_NE(report.find(notice + "\n"), std::string::npos) << report;
  ASSERT_EQ(boxes.boxes.size(), 1U);
  EXPECT_EQ(boxes.boxes[0].caption, "Interrupted Save");
  EXPECT_EQ(boxes.boxes[0].text, notice);
  EXPECT_EQ(boxes.boxes[0].icon, platform::MessageBoxIcon::warning);
  EXPECT_TRUE(std::filesystem::exists(journal));
  EXPECT_NE(graphicsSystem(), nullptr) << "the start went on";
}

// Records what start-up asks of e-mail play and of the title screen.
class EmailRecorder : public NoEmailGames, public HeadlessFrontEnd {
public:
  // One object is installed behind both interfaces, so calls to either land in a single list and
  // their relative order can be checked.
  EmailRecorder() {
    installEmailGames(this);
    installFrontEnd(this);
  }
  // Both registrations are taken back, since the recorder is a local of the test and a pointer
  // left behind would dangle.
  ~EmailRecorder() override {
    installEmailGames(nullptr);
    installFrontEnd(nullptr);
  }
  // The installed pointers refer to this very object. A copy would not be installed, yet its
  // destructor would remove the original.
  EmailRecorder(const EmailRecorder&) = delete;
  EmailRecorder& operator=(const EmailRecorder&) = delete;

  void setEmailGameFile(const std::string& folder, const std::string& name) override {
    calls.push_back("set " + folder + " " + name);
  }
  bool openReceivedEmailFile(const std::string& folder, const std::string& name) override {
    calls.push_back("open " + folder + " " + name);
    return opens;
  }
  void setStartScreenPromptPending(int16_t flag) override { calls.push_back("prompt " + std::to_string(flag)); }

  // The answer openReceivedEmailFile gives; a test sets it before the start to play a file that
  // opens or one that does not.
  bool opens = true;
  std::vector<std::string> calls;
};

struct EmailCase {
  const char* fileName;  // in the mail folder
  bool opens;
  // Also decides whether a start file name is expected and whether the main input is still closed
  // after the start.
  int16_t startedOnEmail;
  int16_t screen;
  std::vector<std::string> calls;  // "<mail>" stands for the mail folder
};

class StartUpEmailTest : public StartUpTest, public ::testing::WithParamInterface<EmailCase> {};

TEST_P(StartUpEmailTest, RunsInTheExecutablesGameFolder) {
  const EmailCase& c = GetParam();
  // Started from another folder: the game folder is the build's sibling of the executable's.
  inFolder_.emplace(root_.makeFolder("elsewhere"));
  // With the marker here as well, the splash is skipped whether it is looked for before or after
  // the change to the game folder.
  root_.writeFile("elsewhere/Marker_Two", "");
  const std::string root = root_.path().string();
  EmailRecorder email;
  email.opens = c.opens;
  // The path is quoted and in mixed case on purpose. Start-up must pass on the folder in lower
  // case and the name without its ending, so Mail/Game.vsl becomes the folder mail and the name
  // game.
  startupInfo().commandLine = "\"" + root + "/Mail/" + c.fileName + "\"";
  startupInfo().executablePath = root + "/build/release/vostrel";

  ASSERT_EQ(startUp(), 0);
  EXPECT_EQ(folders().programFolder, root + "/build/game");
  EXPECT_EQ(currentFolder(), gameFolder().string());
  EXPECT_EQ(startupInfo().startedOnEmailFile, c.startedOnEmail);
  EXPECT_EQ(pendingScreen(), c.screen);
  EXPECT_EQ(emailStartFile(), c.startedOnEmail != 0 ? "game" : "");
  // The e-mail start installs the main input on its first tick.
  EXPECT_EQ(interfaceManager()->uiIsPanelOpen(0), c.startedOnEmail == 0);
  std::vector<std::string> expected;
  const std::string mail = lowerCased(root + "/mail");
  for (std::string call : c.calls) {
    // The mail folder is known only once the temporary root exists, so the cases carry a
    // placeholder; 6 is its length.
    if (const size_t at = call.find("<mail>"); at != std::string::npos) call.replace(at, 6, mail);
    expected.push_back(call);
  }
  EXPECT_EQ(email.calls, expected);
}

// A file that opens leads to screen 29. One that does not leaves the start on title screen 2 with
// the prompt pending. The last two cases set opens to true, so their refusal can only come from
// the name: "..vsl" without its ending is just a dot, and "a:b" contains a colon.
INSTANTIATE_TEST_SUITE_P(
    Files, StartUpEmailTest,
    ::testing::Values(EmailCase{"Game.vsl", true, 1, 29, {"set <mail> game", "open <mail> game"}},
                      EmailCase{"Game.vsl", false, 0, 2, {"set <mail> game", "open <mail> game", "prompt 1"}},
                      // A name that is no plain file name is refused before any file is touched.
                      EmailCase{"..vsl", true, 0, 2, {"prompt 1"}},
                      EmailCase{"a:b.vsl", true, 0, 2, {"prompt 1"}}));

}  // namespace
}  // namespace vostrel::start_up_test
