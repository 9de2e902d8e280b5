#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_database.h"
#include "gfx/colour_packing.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "kit/picture_files.h"
#include "platform/messages/message_queue.h"
#include "platform/clock/millisecond_clock.h"
#include "rules/map/display_switches.h"
#include "shell/prompts/prompt.h"
#include "shell/shell_seams.h"
#include "support/graphics/font_fixtures.h"
#include "support/graphics/graphics_fixture.h"
#include "support/stand_ins/recording_game_services.h"
#include "ui/input/input_event.h"
#include "ui/interface/interface_manager.h"
#include "ui/services/map_screen_services.h"
#include "ui/interface/ui_colours.h"

namespace vostrel::test {

// The prompt's pictures, each in a colour of its own.
inline constexpr uint32_t kPromptBackgroundRgb = 0x204060;
inline constexpr uint32_t kExitPictureRgb = 0xC08040;
// Row k of the prompt buttons' frame column is filled with kFrameRowRgb[k];
// row 4, the overlay, is magenta but for a bar along its top.
inline constexpr uint32_t kFrameRowRgb[6] = {0x000000, 0x00FFFF, 0xFF0000, 0x808080, 0xFFFFFF, 0x0000FF};

// What the prompt's answers ask of the map screen and the e-mail games, in order.
class PromptAnswerRecorder : public HeadlessMapScreen, public NoEmailGames {
public:
  PromptAnswerRecorder() {
    installMapScreen(this);
    installEmailGames(this);
  }
  ~PromptAnswerRecorder() override {
    installMapScreen(nullptr);
    installEmailGames(nullptr);
  }
  PromptAnswerRecorder(const PromptAnswerRecorder&) = delete;
  PromptAnswerRecorder& operator=(const PromptAnswerRecorder&) = delete;

  void endTurnWithAutoSave() override { calls.emplace_back("end turn"); }
  bool hasUnplacedPanelItems(int16_t bombard, int16_t) const override {
    return bombard != 0 ? bombardmentUnplaced : interdictionUnplaced;
  }
  void setViewOrigin(int32_t column, int32_t row) override {
    calls.push_back("view " + std::to_string(column) + "," + std::to_string(row));
  }
  void lockOrders() override { calls.emplace_back("lock orders"); }
  void unlockOrders() override { calls.emplace_back("unlock orders"); }
  void suspendSidePanelPointer() override { ++sidePanelSuspensions; }
  std::string getEmailFileErrorText(int16_t which) const override { return which == 0 ? "Bad file" : errorCause; }
  bool isPlainEmailTurnFile() const override { return plainTurnFile; }
  void skipNextSecureCheck() override { calls.emplace_back("skip secure check"); }
  void openReceivedEmailGame() override { calls.emplace_back("open received game"); }
  int16_t loadSecureGame() override {
    calls.emplace_back("load secure game");
    return 0;
  }
  void closeSecureGame() override { calls.emplace_back("close secure game"); }

  bool interdictionUnplaced = false;
  bool bombardmentUnplaced = false;
  bool plainTurnFile = false;
  std::string errorCause = "Cut short";
  int sidePanelSuspensions = 0;
  std::vector<std::string> calls;
};

inline uint32_t& promptTestClock() {
  static uint32_t now = 0;
  return now;
}

// A graphics system with the prompt's pictures, the bitmap fonts and a work
// picture of the screen's size, an interface manager to quit through, a
// clock the test moves and the program folder in the test's folder.
class PromptGraphicsTest : public GraphicsTest {
protected:
  PromptGraphicsTest() {
    resetPromptState();
    resetGameGlobals();
    clearDisplaySwitches();
    platform::resetMessageQueue();
    promptTestClock() = 5000;
    platform::setMillisecondSource([] { return promptTestClock(); });
    folders().programFolder = folder_.path().string();
    setInterfaceManager(&manager_);
  }
  ~PromptGraphicsTest() override {
    setInterfaceManager(nullptr);
    platform::setMillisecondSource(nullptr);
    platform::resetMessageQueue();
    resetPromptState();
    resetGameGlobals();
    clearDisplaySwitches();
  }

  static kit::BmpImage solidPicture(int32_t width, int32_t height, uint32_t rgb) {
    kit::BmpImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), rgb);
    return image;
  }

  static kit::BmpImage buttonFramePicture() {
    constexpr int32_t kWidth = 1020;
    constexpr int32_t kRowSpacing = 45;
    kit::BmpImage image = solidPicture(kWidth, 1 + kRowSpacing * 6, 0x000000);
    for (int32_t y = 1; y < image.height; ++y) {
      const int32_t row = (y - 1) / kRowSpacing;
      const bool overlayBar = row == 4 && (y - 1) % kRowSpacing < 3;
      const uint32_t rgb = row == 4 && !overlayBar ? kMagentaRgb : kFrameRowRgb[row];
      for (int32_t x = 0; x < kWidth; ++x) image.pixels[static_cast<size_t>(y * kWidth + x)] = rgb;
    }
    return image;
  }

  // Starts in the layout of `displayMode`; the exit picture is left out of
  // the archive with `withExitPicture` false.
  bool startPrompt(int32_t displayMode = kLayout1024x768Mode, bool withExitPicture = true) {
    displayLayout = displayMode == kLayout1280x1024Mode ? kDisplayLayout1280x1024 : kDisplayLayout1024x768;
    std::vector<PictureDefinition> pictures(43, blankPicture(16, 16));
    const bool large = displayLayout == kDisplayLayout1280x1024;
    pictures[11] = large ? blankPicture(1280, 1024) : blankPicture(1024, 768);
    pictures[21] = blankPicture(619, 298);
    pictures[13] = kit::pictureEntry(kPictureArchive, "Frames.bmp", 2, false, true);
    pictures[14] = kit::pictureEntry(kPictureArchive, "Fonts.bmp", 2, false, true);
    pictures[20] = kit::pictureEntry(kPictureArchive, "Prompt.bmp", 2, false, true);
    pictures[42] = kit::pictureEntry(kPictureArchive, "Exit.bmp", 2, false, true);
    std::vector<EntrySource> entries = {
        {"Frames.bmp", kit::encodeBmp(buttonFramePicture())},
        {"Fonts.bmp", kit::encodeBmp(bitmapFontPicture())},
        {"Prompt.bmp", kit::encodeBmp(solidPicture(619, 298, kPromptBackgroundRgb))},
    };
    if (withExitPicture) entries.push_back({"Exit.bmp", kit::encodeBmp(solidPicture(1024, 768, kExitPictureRgb))});
    if (!start(pictures, entries, 20'000'000, displayMode)) return false;
    initUiColours();
    for (const int32_t picture : {12, 14, 15, 21, 22}) {
      if (!graphics_.qvgsEnsurePicture(picture)) return false;
    }
    return true;
  }

  // A work picture whose every pixel differs from its neighbours.
  void paintWorkPicture() {
    PictureSurface* surface = graphics_.qvgsGetPictureSurface(12);
    ASSERT_NE(surface, nullptr);
    for (size_t at = 0; at < surface->pixels.size(); ++at) surface->pixels[at] = static_cast<uint16_t>(at * 7 + 1);
  }

  std::vector<uint16_t> workPixels() const {
    const PictureSurface* surface = graphics_.qvgsGetPictureSurface(12);
    return surface != nullptr ? std::vector<uint16_t>(surface->pixels.begin(), surface->pixels.end())
                              : std::vector<uint16_t>{};
  }

  // The work picture's pixel with the display lock held, as the program reads it.
  uint16_t workPixel(int32_t x, int32_t y) {
    const DisplayLock lock(&graphics_);
    return pixelAt(12, x, y);
  }

  static int16_t send(int32_t type, int32_t x, int32_t y) {
    InputEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    return handlePromptEvent(event);
  }

  // The middle of a button on the screen.
  static std::pair<int32_t, int32_t> buttonCentre(int button) {
    const PromptState& state = promptState();
    return {state.x + (button == 0 ? 86 : 366) + 83, state.y + 220 + 22};
  }
  static void moveOnto(int button) {
    const auto [x, y] = buttonCentre(button);
    send(kEventMove, x, y);
  }
  // Points at the button, presses and releases there.
  static void click(int button) {
    moveOnto(button);
    const auto [x, y] = buttonCentre(button);
    send(kEventLeftDown, x, y);
    send(kEventLeftUp, x, y);
  }

  static bool quitRequested() {
    platform::WindowMessage message;
    while (platform::peekMessage(message, platform::PeekMode::remove)) {
      if (message.message == platform::kCloseMessage) return true;
    }
    return false;
  }

  InterfaceManager manager_;
  PromptAnswerRecorder answers_;
  RecordingScreen screen_;
  RecordingFrontEnd frontEnd_;
};

}  // namespace vostrel::test
