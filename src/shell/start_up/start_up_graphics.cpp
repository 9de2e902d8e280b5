/*
 * Brings up the picture side of start-up in four stages that must run in order. The archives open
 * first, since the graphics system is started on their set and the start pictures are loaded
 * through it. Starting the graphics system also fixes the global display layout, which later sizes
 * the map surface. The first two stages return a failure that ends start-up; the last two report
 * nothing.
 */
#include "shell/start_up/start_up_graphics.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/game_database.h"
#include "gfx/archives/archive_error_text.h"
#include "gfx/archives/archive_set.h"
#include "gfx/pictures/picture_memory_stats.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/graphics_error_text.h"
#include "gfx/system/graphics_errors.h"
#include "gfx/system/graphics_system.h"
#include "gfx/system/ready_graphics.h"
#include "platform/display/display_desktop.h"
#include "platform/display/display_window.h"
#include "rules/map/display_switches.h"
#include "shell/start_up/display_choice.h"
#include "shell/shell_state.h"

namespace vostrel {

namespace {

constexpr int32_t kArchivesStep = 11;
constexpr int32_t kGraphicsStep = 12;

// The size must match the list: a missing name would leave an empty entry, which the opening loop
// would still try.
constexpr std::array<std::string_view, 6> kStartArchives{
    "Picts.qvr", "Views.qvr", "Backgrounds.qvr", "EditorPicts.qvr", "GamePicts.qvr", "StandardSplash.qvr",
};

constexpr std::string_view kGraphicsDefinitionFile = "TEV_Editor.qvg";
constexpr std::string_view kWindowTitle = "Vostrel";
constexpr int32_t kPictureMemoryBudget = 6'000'000;
// The larger layout's screen.
constexpr int32_t kLargeScreenWidth = 1280;
constexpr int32_t kLargeScreenHeight = 1024;
// 40 ms a frame comes to 25 frames a second.
constexpr int32_t kFrameIntervalMs = 40;

struct StartPicture {
  int32_t picture;
  int32_t statisticsSet;
};

// Pairs of picture and statistics set: {11, 3} loads picture 11 into set 3. With too few pairs for
// the size, the rest would be {0, 0} and picture 0 would be asked for.
constexpr std::array<StartPicture, 14> kStartPictures{{
    {1, 0}, {11, 3}, {17, 0}, {48, 0}, {15, 0}, {21, 3}, {14, 0},
    {19, 2}, {23, 2}, {30, 2}, {28, 2}, {47, 2}, {31, 4}, {34, 0},
}};

// A zero side is filled in when the picture is created, because the screen's size is known only
// once the graphics system runs.
struct WorkPicture {
  int32_t picture;
  int32_t width;   // 0: the screen's
  int32_t height;  // 0: the screen's
};

constexpr int32_t kStartMapSurfacePicture = 18;
constexpr int32_t kLargeStartMapSurfaceSide = 1120;

constexpr std::array<WorkPicture, 6> kWorkPictures{{
    {kScreenWorkPicture, 0, 0},
    {20, 159, 106},
    {22, 619, 298},
    {32, 600, 600},
    {kStartMapSurfacePicture, 880, 660},
    {46, 300, 300},
}};

}  // namespace

std::optional<StartUpFailure> openStartArchives(PictureArchiveSet& archives, PictureMemoryCounters& counters) {
  for (std::string_view archive : kStartArchives) {
    // Zero means the archive did not open. The reason is then asked of the archive set, and the
    // first failure ends the loop.
    if (pictureMemoryStats(counters, archives, nullptr, archive, 0, kStatsOpenArchive, 0) == 0) {
      const int32_t code = archives.getArchiveError();
      return StartUpFailure{kArchivesStep, "cannot open the picture archive", std::string(archive),
                            folders().programFolder, code, std::string(archiveErrorMeaning(code))};
    }
  }
  return std::nullopt;
}

std::optional<StartUpFailure> startGraphicsSystem(PictureArchiveSet& archives, bool startOnEmail) {
  const DisplayChoice choice = chooseStartDisplay(startOnEmail);
  // Set before the graphics system starts and kept for createWorkPictures, which reads it to size
  // the map surface.
  displayLayout = choice.layout;
  auto graphics = std::make_unique<GraphicsSystem>();
  const bool started = graphics->qvgsInit(kGraphicsDefinitionFile, choice.displayMode, &archives,
                                          kPictureMemoryBudget, kWindowTitle, kFrameIntervalMs, choice.windowed,
                                          nullptr);
  if (!started) {
    // The code is read while the object still exists: on this return the local pointer destroys
    // it, and the main objects never hold a system that failed to start.
    const uint32_t code = graphics->qvgsGetLastError();
    std::string meaning(graphicsErrorMeaning(code));
    // Most often the display cannot be reached: the report names the one tried.
    if (code == kGraphicsErrorNoWindow) meaning += " on " + platform::namedDisplay();
    return StartUpFailure{kGraphicsStep, "cannot start the graphics system", std::string(kGraphicsDefinitionFile),
                          currentFolderForReport(), code, std::move(meaning)};
  }
  // The front end runs at 1024 x 768 whatever the layout; in the larger one
  // it stands centred at its own size, as the layout's other 1024 x 768
  // screens do.
  if (platform::DisplayWindow* window = graphics->qvgsGetWindow();
      window != nullptr && getDisplayOption(SWITCH_RESOLUTION) == 1) {
    // Held to the end of this block, so it is released before the graphics system moves to the
    // main objects.
    const DisplayLock lock(graphics.get());
    window->expectPictureSize(kLargeScreenWidth, kLargeScreenHeight);
  }
  mainObjects().graphics = std::move(graphics);
  return std::nullopt;
}

void loadStartPictures(GraphicsSystem& graphics, PictureArchiveSet& archives, PictureMemoryCounters& counters) {
  for (const StartPicture& start : kStartPictures) {
    pictureMemoryStats(counters, archives, &graphics, {}, start.picture, kStatsPreload, start.statisticsSet);
  }
}

void createWorkPictures(GraphicsSystem& graphics) {
  const DisplayLock lock(&graphics);
  for (const WorkPicture& work : kWorkPictures) {
    // Each side is settled by itself: {20, 159, 106} keeps its size, while {kScreenWorkPicture, 0,
    // 0} takes the screen's width and height.
    int32_t width = work.width != 0 ? work.width : graphics.qvgsGetScreenWidth();
    int32_t height = work.height != 0 ? work.height : graphics.qvgsGetScreenHeight();
    // A start in the larger layout needs the map surface a switch to it makes:
    // 880 x 660 holds only the smaller map window's hexes.
    if (work.picture == kStartMapSurfacePicture && displayLayout == kDisplayLayout1280x1024) {
      // Replaces the table's size for this picture alone, so 880 x 660 becomes 1120 x 1120.
      width = kLargeStartMapSurfaceSide;
      height = kLargeStartMapSurfaceSide;
    }
    graphics.qvgsCreateBlankPicture(work.picture, width, height);
  }
}

}  // namespace vostrel
