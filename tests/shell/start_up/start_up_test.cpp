#include "shell/start_up/start_up.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "platform/files/file_system.h"
#include "platform/instance_lock.h"
#include "rules/front_end_services.h"
#include "shell/start_up/command_line.h"
#include "shell/shell_seams.h"
#include "shell/stopwatch.h"
#include "start_up_fixture.h"
#include "ui/interface/interface_manager.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {
namespace {

using test::StartUpTest;

std::string currentFolder() { return platform::currentFolder().value_or(""); }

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
  root_.writeFile("build/game/options.txt", "VideoResolution = 1280x1024\r\n");

  ASSERT_EQ(startUp(), 0);
  GraphicsSystem* graphics = graphicsSystem();
  ASSERT_NE(graphics, nullptr);
  EXPECT_EQ(graphics, mainObjects().graphics.get());
  EXPECT_EQ(graphics->qvgsGetScreenWidth(), c.width);
  EXPECT_EQ(graphics->qvgsGetScreenHeight(), c.height);
  uint8_t windowed = 0;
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
  EXPECT_TRUE(graphics->qvgsGetPictureDims(12, width, height));
  EXPECT_EQ(width, c.width);
  EXPECT_EQ(height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Markers, StartUpDisplayTest,
                         ::testing::Values(DisplayCase{"Marker_Three", 1280, 1024, 1},
                                           DisplayCase{"TEV_window", 1024, 768, 0}));

TEST_F(StartUpTest, MarkerTwoSkipsTheSplashButStartsTheStopwatch) {
  stopwatch().running = 0;
  EXPECT_EQ(prepareStartUp(), 0);
  EXPECT_EQ(startupInfo().splashShown, 0);
  EXPECT_EQ(stopwatch().running, 1);
}

TEST_F(StartUpTest, ShutDownClosesOpenPanelsBeforeTheGraphicsSystemGoes) {
  root_.writeFile("build/game/TEV_window", "");
  ASSERT_EQ(startUp(), 0);
  ASSERT_TRUE(interfaceManager()->uiOpenPanel(1, 10, 10, 200, nullptr));
  ASSERT_TRUE(interfaceManager()->uiIsPanelOpen(0));

  EXPECT_EQ(shutDown(), 0);
  // Under the address sanitizer a control overlay deleted after its
  // graphics system, or drawn after its table, fails the run.
  EXPECT_EQ(interfaceManager(), nullptr);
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
  EXPECT_EQ(interfaceManager()->definitionPath, folders().programFolder + "\\TEVI_Editor.qvi");
}

struct MissingFileCase {
  const char* file;
  const char* step;
  const char* errorCode;
};

class StartUpFailureTest : public StartUpTest, public ::testing::WithParamInterface<MissingFileCase> {};

TEST_P(StartUpFailureTest, ReportsStepFileFolderAndCodeAndExitsWithOne) {
  const MissingFileCase& c = GetParam();
  root_.writeFile("build/game/TEV_window", "");
  std::filesystem::remove(gameFolder() / c.file);

  ::testing::internal::CaptureStderr();
  const int exitCode = winMain("", "", nullptr);
  const std::string report = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(exitCode, 1);
  EXPECT_NE(report.find(c.step), std::string::npos) << report;
  EXPECT_NE(report.find(c.file), std::string::npos) << report;
  EXPECT_NE(report.find(currentFolder()), std::string::npos) << report;
  EXPECT_NE(report.find(c.errorCode), std::string::npos) << report;
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpFailureTest,
    ::testing::Values(MissingFileCase{"StandardSplash.qvr", "step 11", "error code 3001"},
                      MissingFileCase{"TEV_Editor.qvg", "step 12", "error code 5001"},
                      MissingFileCase{"TEVI_Editor.qvi", "step 17", "error code 6001"}));

TEST_F(StartUpTest, ASecondInstanceSaysSoAndExitsWithZero) {
  ASSERT_EQ(platform::acquireInstanceLock("TEVMutex"), platform::InstanceLock::acquired);

  ::testing::internal::CaptureStderr();
  const int exitCode = winMain("", "", nullptr);
  const std::string report = ::testing::internal::GetCapturedStderr();

  EXPECT_EQ(exitCode, 0);
  EXPECT_NE(report.find("A Previous Instance Of Vostrel Already Exists. Please Exit That Instance And Restart"),
            std::string::npos);
  EXPECT_EQ(mainObjects().archiveSet, nullptr);
  EXPECT_EQ(graphicsSystem(), nullptr);
}

// Records what start-up asks of e-mail play and of the title screen.
class EmailRecorder : public NoEmailGames, public HeadlessFrontEnd {
public:
  EmailRecorder() {
    installEmailGames(this);
    installFrontEnd(this);
  }
  ~EmailRecorder() override {
    installEmailGames(nullptr);
    installFrontEnd(nullptr);
  }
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

  bool opens = true;
  std::vector<std::string> calls;
};

struct EmailCase {
  const char* fileName;  // in the mail folder
  bool opens;
  int16_t startedOnEmail;
  int16_t screen;
  std::vector<std::string> calls;  // "<mail>" stands for the mail folder
};

class StartUpEmailTest : public StartUpTest, public ::testing::WithParamInterface<EmailCase> {};

TEST_P(StartUpEmailTest, RunsInTheExecutablesGameFolder) {
  const EmailCase& c = GetParam();
  // Started from another folder: the game folder is the build's sibling of the executable's.
  inFolder_.emplace(root_.makeFolder("elsewhere"));
  root_.writeFile("elsewhere/Marker_Two", "");
  const std::string root = root_.path().string();
  EmailRecorder email;
  email.opens = c.opens;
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
    if (const size_t at = call.find("<mail>"); at != std::string::npos) call.replace(at, 6, mail);
    expected.push_back(call);
  }
  EXPECT_EQ(email.calls, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartUpEmailTest,
    ::testing::Values(EmailCase{"Game.vsl", true, 1, 29, {"set <mail> game", "open <mail> game"}},
                      EmailCase{"Game.vsl", false, 0, 2, {"set <mail> game", "open <mail> game", "prompt 1"}},
                      // A name that is no plain file name is refused before any file is touched.
                      EmailCase{"..vsl", true, 0, 2, {"prompt 1"}},
                      EmailCase{"a:b.vsl", true, 0, 2, {"prompt 1"}}));

}  // namespace
}  // namespace vostrel
