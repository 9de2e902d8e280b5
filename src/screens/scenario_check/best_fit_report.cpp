/*
 * Searches the scenario folders for the one that best fits a save's data files and shows the
 * outcome. The search and the report communicate through the shared dataFileSearch() state, so the
 * report describes whichever search ran last and is meant to follow one that found a folder.
 */
#include "screens/scenario_check/best_fit_report.h"

#include <string>

#include "data/files/data_fingerprints.h"
#include "data/files/stored_paths.h"
#include "data/game_database.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "platform/files/host_path.h"
#include "screens/scenario_check/scenario_check_screen.h"
#include "screens/scenario_check/scenario_check_text.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

constexpr int32_t kBestFitLabelRight = 210;
constexpr int32_t kBestFitValueX = 220;
constexpr int32_t kBestFitTop = 100;
constexpr int32_t kBestFitLineStep = 40;

void drawBestFitLine(const std::string& label, std::string_view value, int32_t y) {
  const uint16_t yellow = uiColours().colourYellow.packed;
  drawScenarioCheckText({.text = label, .x = kBestFitLabelRight, .y = y, .alignment = kBitmapAlignRightEdge,
                         .secondColour = yellow, .shadow = true});
  drawScenarioCheckText({.text = std::string(value), .x = kBestFitValueX, .y = y, .alignment = kBitmapAlignLeft,
                         .secondColour = yellow, .shadow = true});
}

}  // namespace

// Runs the general folder search in report mode, which is switched on only for the length of the
// walk. Results of an earlier search are cleared first, and an empty folder name afterwards means
// that nothing fitted.
int16_t findBestFitDataFolder() {
  DataFileSearchState& search = dataFileSearch();
  search.bestFitReportMode = true;
  search.bestFitMatchCount = 0;
  search.bestFitFolder.clear();
  // Missing is the starting state, so a file whose state the search does not set is reported as
  // "Not There".
  search.bestFitFileStates.fill(kDataFileMissing);
  search.bestFitExpectedSizes.fill(0);
  search.bestFitSizeDifferences.fill(0);
  // An exact match stops the walk from entering further folders, so the
  // previous search's match must not count.
  search.matchingDataFound = false;
  search.matchingDataFolder.clear();
  searchFoldersForMatchingData(platform::joinProgramPath(folders().programFolder, "Scenarios") + "\\");
  search.bestFitReportMode = false;
  return search.bestFitFolder.empty() ? 0 : 1;
}

std::string_view bestFitResultText(int32_t state) {
  switch (state) {
    case kDataFileMatches: return "=";
    case kDataFileDiffers: return "Different";
    case kDataFileMissing: return "Not There";
    default: return "Error";
  }
}

void drawBestFitFolderReport() {
  const DataFileSearchState& search = dataFileSearch();
  // Stored before the graphics test, so the folder is kept for starting the game even when nothing
  // can be drawn.
  setScenarioCheckFolder(search.bestFitFolder);
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  {
    const DisplayLock lock(graphics);
    drawBestFitLine("Best fit directory :", shownPathOf(search.bestFitFolder), kBestFitTop);
    for (int slot = kFingerprintedFileCount - 1; slot >= 0; --slot) {
      const std::string label = std::string(dataFileSlotNames[static_cast<size_t>(slot)]) + " :";
      // The row follows from the slot and not from the drawing order: slot 0 stands at y 140,
      // below the folder line at 100, and slot 1 at 180.
      drawBestFitLine(label, bestFitResultText(search.bestFitFileStates[static_cast<size_t>(slot)]),
                      kBestFitTop + kBestFitLineStep * (slot + 1));
    }
  }
  // The inner block has ended by now, so the display lock is released before the screen is
  // invalidated.
  graphics->qvgsInvalidateScreen(0);
}

}  // namespace vostrel
