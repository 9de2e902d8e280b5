#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/system/graphics_system.h"
#include "platform/messages/message_queue.h"
#include "platform/clock/millisecond_clock.h"
#include "shell/screens/screen_switching.h"
#include "shell/shell_seams.h"
#include "shell/shell_state.h"
#include "support/files/archive_fixture.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_encoder.h"
#include "ui/interface/interface_manager.h"
#include "ui/services/map_screen_services.h"

namespace vostrel::test {

// Every subsystem the shell's tick and window procedure call beyond the
// rules, recording the calls in order. Installed for its lifetime.
class ShellServicesRecorder : public SilentShell,
                              public NoEmailGames,
                              public NoFrontEndScreens,
                              public HeadlessMapScreen {
public:
  ShellServicesRecorder() {
    installShellSound(this);
    installEmailGames(this);
    installFrontEndScreens(this);
    installMapScreen(this);
  }
  ~ShellServicesRecorder() override {
    installShellSound(nullptr);
    installEmailGames(nullptr);
    installFrontEndScreens(nullptr);
    installMapScreen(nullptr);
  }
  ShellServicesRecorder(const ShellServicesRecorder&) = delete;
  ShellServicesRecorder& operator=(const ShellServicesRecorder&) = delete;

  bool isSoundOn() const override { return soundOn; }
  void serviceSoundEffects() override {
    calls.push_back("sound");
    if (duringSoundService) duringSoundService();
  }
  void stopMusicThread() override { calls.push_back("stop music"); }
  void setMusicPlayList(const std::vector<std::string>& files, bool repeat) override {
    calls.push_back("music list");
    musicPlayList = files;
    musicRepeats = repeat;
  }
  void startMusicThread() override { calls.push_back("start music"); }
  void pauseMusic() override { calls.push_back("pause music"); }
  void resumeMusic() override { calls.push_back("resume music"); }
  int16_t loadEmailGameFile(const std::string& name) override {
    calls.push_back("load " + name);
    return loadResult;
  }
  bool isCreditsRolling() const override { return creditsRolling; }
  void stepCreditsRoll() override { calls.push_back("credits"); }
  void edgeScroll() override { calls.push_back("edge scroll"); }
  void animateSelectedHexCursor(int32_t ticks) override { calls.push_back("hex cursor " + std::to_string(ticks)); }
  void tickDieRollPopup() override { calls.push_back("die roll"); }
  void refreshGamePanels() override { calls.push_back("refresh panels"); }

  int countOf(const std::string& call) const {
    int count = 0;
    for (const std::string& made : calls) count += made == call ? 1 : 0;
    return count;
  }

  bool soundOn = false;
  bool creditsRolling = false;
  int16_t loadResult = 0;
  // Runs inside the sound service, that is in the middle of a tick.
  std::function<void()> duringSoundService;
  std::vector<std::string> calls;
  std::vector<std::string> musicPlayList;
  bool musicRepeats = false;
};

// The keys that reach the main input callback, in order.
inline std::vector<int32_t>& keysReceived() {
  static std::vector<int32_t> keys;
  return keys;
}

inline int32_t recordKey(InputEvent& event) {
  if (event.type == 5) keysReceived().push_back(event.elementId);
  return 0;
}

// The shell's records as start-up leaves them: a graphics system with its
// window (render thread stopped) and an interface manager whose style 0
// takes keys and whose panel 0 is empty. Puts the records, the message
// queue, the clock and the screen request back afterwards. The clock stands
// still, so that the manager's window timer never interleaves its messages.
class ShellWindowTest : public ArchiveTest {
protected:
  void SetUp() override {
    resetShellState();
    platform::resetMessageQueue();
    platform::setMillisecondSource([] { return uint32_t{1000}; });
    keysReceived().clear();
    auto system = std::make_unique<GraphicsSystem>();
    ASSERT_TRUE(system->qvgsInit("", 2, &set_, 6'000'000, "Vostrel", 40, true, nullptr));
    system->qvgsStopRenderThread();
    mainObjects().graphics = std::move(system);

    QviStyle style;
    style.kind = 4;
    style.keyEvents = true;
    InterfaceDefinitionSource source;
    source.styles = {style};
    source.panels = {QviPanel{}};
    const std::string path = writeFile("TEVI_Editor.qvi", encodeInterfaceDefinition(source));
    auto manager = std::make_unique<InterfaceManager>();
    ASSERT_TRUE(manager->uiInit(path.c_str(), &graphics(), nullptr));
    setInterfaceManager(manager.get());
    appState().interfaceManager = std::move(manager);
  }

  void TearDown() override {
    if (pendingScreen() != kNoScreen) requestScreen(kNoScreen);
    resetShellState();
    platform::resetMessageQueue();
    platform::setMillisecondSource(nullptr);
    keysReceived().clear();
  }

  static GraphicsSystem& graphics() { return *mainObjects().graphics; }
  static InterfaceManager& manager() { return *appState().interfaceManager; }

  ShellServicesRecorder services;
};

}  // namespace vostrel::test
