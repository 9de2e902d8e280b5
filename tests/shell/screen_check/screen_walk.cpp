#include "screen_walk.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/files/data_fingerprints.h"
#include "data/game_database.h"
#include "editor/forces/unit_symbols/unit_symbol_picker.h"
#include "editor/forces/units/units_page_state.h"
#include "game/panels/top_bar/top_bar.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/drawn_text_watch.h"
#include "loading/saved_games/game_loader.h"
#include "loading/saved_games/saved_games.h"
#include "play_demo/demo_start.h"
#include "game_map_check.h"
#include "key_tint_check.h"
#include "map_window_check.h"
#include "walk_moments.h"
#include "window_picture.h"
#include "shell/editor_play/editor_script_steps.h"
#include "shell/play_support/demo_play_steps.h"
#include "shell/play_support/demo_play_support.h"
#include "rules/saved_game_services.h"
#include "shell/screens/screen_switching.h"
#include "ui/screen/screen_state.h"

namespace vostrel::test {

namespace {

namespace fs = std::filesystem;

struct WalkExceptions {
  std::span<const LayoutException> controls;
  std::span<const TextException> texts;
};

// No screen has a control of this id: waiting for it only gives the pointer's nudge.
constexpr int16_t kWalkNoSuchControl = -32001;

// A screen asked for by its number or, when `clicked` names a control, the
// page the click on it turns the screen numbered so to.
struct WalkedScreen {
  int16_t number;
  const char* name;
  int16_t clicked = 0;
  // What is opened over the screen and pictured, one after the other.
  std::span<const WalkedMoment> (*moments)() = nullptr;
  // What the page that leads to the screen hands it before asking for it.
  void (*handOver)() = nullptr;
  // The row a designer picks on the page before `clicked` opens the screen.
  int16_t pickedFirst = 0;
  // A control a person presses once the screen shows, before it is pictured:
  // the first row of a list whose page opens on no record.
  int16_t chosen = 0;
};

// The units page hands the symbol picker its current unit.
void handTheCurrentUnitToThePicker() { setSymbolPickerUnit(unitsPageState().currentUnit); }

// The scenario check opens as a load opens it: on a save whose scenario's
// data files have changed since, which the game loader refuses and hands to
// the check at the layout the check is drawn for.
constexpr const char* kWalkChangedFilesSave = "ScreenWalkChangedFiles";
void loadASaveOfChangedScenarioFiles() {
  scanDataFiles(folders().scenarioFolder, false, nullptr, nullptr);
  uint32_t& recorded = activeScenario().fileChecksums[0];
  const uint32_t actual = recorded;
  recorded = ~actual;
  saveGame(0, 0, kWalkChangedFilesSave, kSaveKindPlayer, true);
  recorded = actual;
  loadGameWithScenario(kSaveKindPlayer, kWalkChangedFilesSave, 1, false, false);
}

// The front end's screens, from the title. The options follow the title, as
// in play: they draw no background of their own and stand on the title's, a
// picture of panels and hexes, where after another screen they stood on
// that screen's plain ground, which no text of theirs crossed. The credits
// come from the title's button, over the title's own picture as play shows them.
constexpr int16_t kWalkViewCreditsButton = 355;
constexpr WalkedScreen kFrontEndScreens[] = {
    {2, "title"},           {134, "options", 0, optionsMoments},
    {1, "start menu"},      {3, "player details"},
    {4, "profile editor"},  {25, "tournament"},
    {28, "create battle"},  {2, "title"},
    {135, "credits", kWalkViewCreditsButton, creditsMoments},
    {113, "e-mail game list"},
};

// The editor's pages on the demo battle, from its hub; a page another page
// opens follows that page, opened by the button a designer presses there.
constexpr int16_t kWalkGoBack = 75;
constexpr int16_t kWalkCreateScenarioSlot = 82;
constexpr int16_t kWalkHubAiButton = 60;
constexpr int16_t kWalkEditOperationsButton = 66;
constexpr int16_t kWalkSelectRegionsButton = 64;
constexpr int16_t kWalkAreaPainterButton = 64;
constexpr int16_t kWalkFirstListRow = 79;
constexpr WalkedScreen kEditorPages[] = {
    {5, "editor hub"},
    {7, "map editing"},
    {11, "build map"},
    {30, "all map functions"},
    {31, "random map data"},
    {14, "terrain"},
    {8, "game strings"},
    {22, "battle and scenario"},
    {22, "create new scenario", kWalkCreateScenarioSlot},
    {9, "objectives"},
    {15, "reinforcement points"},
    {16, "supply points"},
    {17, "strong points"},
    {18, "bridge data"},
    {33, "operational data"},
    {12, "units"},
    {34, "unit symbol picker", 0, nullptr, handTheCurrentUnitToThePicker},
    {13, "unknown types"},
    {19, "combat tables"},
    {20, "country side data"},
    {32, "formation data", 0, nullptr, nullptr, 0, kWalkFirstListRow},
    {6, "editor hub", kWalkGoBack},
    {26, "AI operations", kWalkHubAiButton},
    {27, "edit operations", kWalkEditOperationsButton},
    {35, "operation area", kWalkSelectRegionsButton},
    {27, "edit operations", kWalkGoBack},
    {26, "AI operations", kWalkGoBack},
    {6, "editor hub", kWalkGoBack},
    {36, "formation areas"},
    {37, "area painter", kWalkAreaPainterButton, nullptr, nullptr, kWalkFirstListRow},
    {36, "formation areas", kWalkGoBack},
    {6, "editor hub", kWalkGoBack},
    // Out of the editor by the title, as a designer leaves it for a game.
    {2, "title"},
};

// The demo battle's screens, from the start of its first turn.
constexpr WalkedScreen kGameScreens[] = {
    {103, "turn start"},
    {116, "main screen"},
    {105, "turn information"},
    {127, "data pages"},
    {127, "data pages CRT", 430},
    {127, "data pages strong points", 431},
    {127, "data pages incidental", 432},
    {129, "victory conditions"},
    {132, "turn status"},
    {136, "reinforcements"},
    {116, "main screen", 0, mainScreenMoments},
    {111, "save dialog"},
    {114, "load dialog"},
    {124, "display options"},
    {131, "scenario check", 0, nullptr, loadASaveOfChangedScenarioFiles},
    {101, "game start"},
};

// The window as the display has it now: the front end and the editor keep
// 1024 x 768 whatever layout the options chose. In a larger window a screen
// whose ground stands black around a 1024 x 768 middle is laid out for that
// middle, as every 1024 x 768 screen of the larger layout stands there.
constexpr int32_t kWalkSmallWidth = 1024;
constexpr int32_t kWalkSmallHeight = 768;
WindowSize shownWindow() {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return {};
  const WindowSize whole{graphics->qvgsGetScreenWidth(), graphics->qvgsGetScreenHeight()};
  const WindowSize middle{kWalkSmallWidth, kWalkSmallHeight, (whole.width - kWalkSmallWidth) / 2,
                          (whole.height - kWalkSmallHeight) / 2};
  if (middle.left <= 0 || middle.top <= 0) return whole;
  const bool blackAround = lookAtPicture(kScreenBackgroundPicture, [&middle](const PictureSurface& ground) {
    if (ground.width != middle.width + 2 * middle.left || ground.height != middle.height + 2 * middle.top) return false;
    for (int32_t y = 0; y < ground.height; ++y) {
      for (int32_t x = 0; x < ground.width; ++x) {
        const bool inTheMiddle = x >= middle.left && x < middle.left + middle.width && y >= middle.top &&
                                 y < middle.top + middle.height;
        if (!inTheMiddle && ground.pixels[static_cast<size_t>(y * ground.width + x)] != 0) return false;
      }
    }
    return true;
  });
  return blackAround ? middle : whole;
}

// The texts a screen draws in a place of its own: the main screen's top bar
// heading, in its area control.
constexpr int16_t kWalkMainScreen = 116;
constexpr int16_t kWalkTopBarArea = 270;
std::vector<FixedText> fixedTextsOf(int16_t screen) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (screen != kWalkMainScreen || graphics == nullptr) return {};
  const TopBarHeading heading = topBarHeading(*graphics);
  return {{"the top bar's heading", heading.shown.text, heading.shown.font, heading.x, heading.y, kWalkTopBarArea}};
}

// The walk's order first, so that the gallery lists the screens as walked.
std::string fileNameOf(size_t order, int16_t screen, const std::string& shown) {
  char number[16];
  std::snprintf(number, sizeof number, "%02zu-%03d-", order, static_cast<int>(screen));
  std::string name = number;
  for (const char c : shown) name += c == ' ' ? '-' : c;
  return name + ".png";
}

// The screen asked for is up and settled; it opens with the next input
// event, which the pointer gives it.
ScriptStep awaitShown(const std::string& name) {
  const ScriptStep nudge = awaitControl(kWalkNoSuchControl, name);
  return {name + " shown", [nudge] {
            if (pendingScreen() != kNoScreen) return nudge.act();
            return screenState().table != nullptr && settled() ? StepOutcome::done : StepOutcome::waiting;
          }};
}

// The texts drawn since the screen or moment now checked was asked for.
DrawnTextLog& drawnTexts() {
  static DrawnTextLog log;
  return log;
}

std::string joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += (text.empty() ? "" : " | ") + fault;
  return text;
}

// Faults found on the way to what is checked, while it was being waited on.
using HeldFaults = std::shared_ptr<std::vector<std::string>>;

// The check of what is shown now, and its picture in the gallery. `name`
// says what is shown; the exceptions are those of the screen under it.
ScriptStep checkShown(const std::string& name, const WalkedScreen& screen, const fs::path& galleryPicture,
                      const WalkExceptions& exceptions, const HeldFaults& held = nullptr) {
  return note(kScreenCheckFact, [name, screen, galleryPicture, exceptions, held] {
    const ShownScreen shown{screen.name, screenState().table, shownWindow(), fixedTextsOf(screen.number)};
    std::vector<std::string> faults =
        checkControlLayout(shown, readyGraphicsSystem(), measureInProgramFont, exceptions.controls);
    const std::vector<DrawnText> texts = drawnTexts().textsOfOpenScreen();
    if (held != nullptr) faults.insert(faults.end(), held->begin(), held->end());
    const std::vector<std::string> textFaults = checkDrawnTexts(name, texts, exceptions.texts);
    faults.insert(faults.end(), textFaults.begin(), textFaults.end());
    const std::vector<std::string> outside = textsOutsideTheCentredScreen(name, texts, shown.window);
    faults.insert(faults.end(), outside.begin(), outside.end());
    if (screen.number == kWalkMainScreen) {
      if (const std::optional<std::string> layers = editorLayersOnTheGameMap()) faults.push_back(name + ": " + *layers);
    }
    const std::optional<std::string> tinted = lookAtPicture(kFrontBuffer, keyTintedPixels);
    if (tinted) faults.push_back(name + ": the colour key shows, " + *tinted);
    if (showsTheMap(screen.number)) {
      const std::optional<std::string> plain =
          lookAtPicture(kFrontBuffer, [](const PictureSurface& picture) { return plainMapWindow(picture, mapWindowRect()); });
      if (plain) faults.push_back(name + ": " + *plain);
    }
    if (!galleryPicture.empty()) {
      const std::string failure = writeWindowPicture(galleryPicture);
      if (!failure.empty()) faults.push_back(name + ": " + failure);
    }
    return name + ": " + joined(faults);
  });
}

fs::path galleryPictureOf(const fs::path& galleryFolder, size_t order, int16_t screen, const std::string& name) {
  return galleryFolder.empty() ? fs::path() : galleryFolder / fileNameOf(order, screen, name);
}

void appendVisit(Script& script, size_t& order, const WalkedScreen& screen, const fs::path& galleryFolder,
                 const WalkExceptions& exceptions) {
  const std::string name = screen.name;
  const int16_t number = screen.number;
  script.push_back(doNow("forgot the texts drawn before " + name, [] { drawnTexts().clear(); }));
  if (screen.pickedFirst != 0) {
    const int16_t opener = screen.clicked;
    script.push_back(clickControl(screen.pickedFirst));
    script.push_back(awaitThat("a row picked for " + name, [opener] {
      const ControlRecord* control = findScreenControl(opener);
      return control != nullptr && control->drawnState == kControlStateNormal && settled();
    }));
  }
  if (screen.clicked != 0) {
    script.push_back(clickControl(screen.clicked));
  } else {
    const auto handOver = screen.handOver;
    script.push_back(doNow("asked for " + name, [number, handOver] {
      if (handOver != nullptr) handOver();
      requestScreen(number);
    }));
  }
  script.push_back(awaitShown(name));
  if (screen.chosen != 0) {
    script.push_back(clickControl(screen.chosen));
    script.push_back(awaitThat(name + " showing the choice", [] { return settled(); }));
  }
  script.push_back(checkShown(name, screen, galleryPictureOf(galleryFolder, ++order, number, name), exceptions));
  if (screen.moments == nullptr) return;
  for (const WalkedMoment& moment : screen.moments()) {
    const std::string shown = moment.name;
    const HeldFaults held = std::make_shared<std::vector<std::string>>();
    script.push_back(doNow("opened the " + shown, [&moment, held] {
      drawnTexts().clear();
      held->clear();
      moment.open();
    }));
    const auto shownAndWatched = [&moment, held, shown] {
      if (moment.watch != nullptr) moment.watch(shown, drawnTexts().textsOfOpenScreen(), *held);
      return moment.shown();
    };
    script.push_back(
        moment.ticksToShow > 0
            ? awaitThatWithinTicks("the " + shown + " shown", moment.ticksToShow, shownAndWatched)
            : awaitThat("the " + shown + " shown", [shownAndWatched] { return shownAndWatched() && settled(); }));
    script.push_back(
        checkShown(shown, screen, galleryPictureOf(galleryFolder, ++order, number, shown), exceptions, held));
    script.push_back(doNow("closed the " + shown, moment.close));
  }
}

}  // namespace

Script screenWalk(const fs::path& galleryFolder, std::span<const LayoutException> controlExceptions,
                  std::span<const TextException> textExceptions) {
  const WalkExceptions exceptions{controlExceptions, textExceptions};
  Script script;
  script.push_back(doNow("watched the texts drawn", [] { installDrawnTextWatch(&drawnTexts()); }));
  script.push_back(awaitShown("the title"));
  size_t order = 0;  // the gallery's pictures in the walk's order
  for (const WalkedScreen& screen : kFrontEndScreens) appendVisit(script, order, screen, galleryFolder, exceptions);
  appendEditingBrenndorf(script);
  for (const WalkedScreen& screen : kEditorPages) appendVisit(script, order, screen, galleryFolder, exceptions);
  script.push_back(check("the demo battle started", [] {
    std::string failure;
    return play_demo::startDemoBattle(failure);
  }));
  for (const WalkedScreen& screen : kGameScreens) appendVisit(script, order, screen, galleryFolder, exceptions);
  script.push_back(doNow("stopped watching the texts drawn", [] { installDrawnTextWatch(nullptr); }));
  return script;
}

}  // namespace vostrel::test
