/*
 * Takes a snapshot of the computer's turn from the game state and the AI's phase and step state,
 * and paints it as three centred lines of text over a progress bar. The snapshot last painted is
 * kept, so a refresh, made at each poll of the panel's end button, paints only when a text or the
 * step count differs. Forgetting that snapshot makes the next refresh paint again, while the
 * direct draw paints without comparing.
 */
#include "game/panels/turn_panels/computer_turn_status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ai/driver/computer_turn_driver.h"
#include "ai/overlays/plan_overlays.h"
#include "ai/phases/phase_state.h"
#include "data/game_database.h"
#include "data/records/record_constants.h"
#include "game/counters/sheet_drawing.h"
#include "gfx/system/display_layout.h"
#include "gfx/system/ready_graphics.h"
#include "gfx/text/text_alignment.h"
#include "rules/map/pictures/frame_drawing.h"

namespace vostrel {

namespace {

// Under the run buttons, inside the column that the end of the turn clears;
// above them stands the test games' line.
constexpr int32_t kTurnStatusWidth = 201;
constexpr int32_t kTurnStatusHeight = 70;
constexpr int32_t kTurnStatusCentre = 100;
constexpr int32_t kTurnCaptionDrop = 3;
constexpr int32_t kTurnPhaseDrop = 21;
constexpr int32_t kTurnActionDrop = 39;
constexpr int32_t kTurnStatusFont = 1;
constexpr int32_t kPhaseBarLeft = 10;
constexpr int32_t kPhaseBarDrop = 59;
constexpr int32_t kPhaseBarWidth = 181;
constexpr int32_t kPhaseBarHeight = 8;
constexpr uint32_t kPhaseBarDark = 0x000000;   // 0xBBGGRR
constexpr uint32_t kPhaseBarLight = 0xFFFFFF;  // 0xBBGGRR

// What the box shows; drawn again only when any of it changed.
struct ComputerTurnProgress {
  std::string caption;
  std::string phase;
  std::string action;     // empty while no formation acts
  int32_t stepsDone = 0;  // of kComputerTurnSteps

  // Compares all fields, so a field added to the struct takes part in the redraw test without
  // further code.
  bool operator==(const ComputerTurnProgress&) const = default;
};

// The 21 phases, then the attacks that remain.
constexpr int32_t kComputerTurnSteps = OF_END_OPERATION + 2;

struct TurnStatusCorner {
  int32_t x = 0;
  int32_t y = 0;
};

TurnStatusCorner turnStatusCorner() {
  return displayLayout == kDisplayLayout1280x1024 ? TurnStatusCorner{1073, 500} : TurnStatusCorner{823, 338};
}

std::string turnCaption() {
  const GameState& state = gameState();
  const char* side = state.sideToMove == kSideAxis ? "Axis" : "Allied";
  return std::string(side) + " Turn " + std::to_string(state.turn);
}

// Places the turn on the bar's scale. During the phases it is the phase number itself, so the
// phase in progress is not yet counted; the remaining attacks stand one step short of full, and
// only the finished state fills the bar. Any other state shows an empty bar.
int32_t phasesDone(int16_t stepState) {
  switch (stepState) {
    case kAiStepPhases: return aiPhaseState().phase;
    case kAiStepRemainingAttackQuery:
    case kAiStepRemainingAttack: return OF_END_OPERATION + 1;
    case kAiStepFinished: return kComputerTurnSteps;
    default: return 0;
  }
}

// What the current formation does, or the script group the plan names.
std::string formationActionLine() {
  if (currentOperationRecord() != nullptr) return subStateLabel();
  return describeAiScriptGroup(0);
}

// Empty until the first painting and after a reset. An empty optional is unequal to every
// snapshot, which is what makes the refresh paint then.
std::optional<ComputerTurnProgress>& turnStatusDrawn() {
  static std::optional<ComputerTurnProgress> drawn;
  return drawn;
}

void drawPhaseBar(GraphicsSystem& graphics, int32_t x, int32_t y, int32_t done) {
  const int32_t inner = kPhaseBarWidth - 2;
  // Multiplying before dividing keeps the fraction in integer arithmetic. The inner width is 181 -
  // 2 = 179, so half the steps give 89 pixels and all of them give 179.
  const int32_t filled = inner * done / kComputerTurnSteps;
  if (filled > 0) {
    graphics.qvgsFillRect(kScreenWorkPicture, displayColour(graphics, 192, 192, 0), x + 1, y + 1, filled,
                          kPhaseBarHeight - 2, 0);
  }
  drawFrame(kScreenWorkPicture, x, y, kPhaseBarWidth, kPhaseBarHeight, kPhaseBarLight, kPhaseBarDark, false, 0);
}

void drawTurnStatus(const ComputerTurnProgress& progress) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  // Leaving here keeps the stored snapshot as it was, so a later refresh still sees the difference
  // and tries again.
  if (graphics == nullptr) return;
  const TurnStatusCorner box = turnStatusCorner();
  {
    const DisplayLock lock(graphics);
    // The whole box is cleared first, since a shorter or empty text would otherwise leave parts of
    // the previous one standing.
    clearWorkToColourKey(*graphics, box.x, box.y, kTurnStatusWidth, kTurnStatusHeight);
    const uint16_t edge = displayColour(*graphics, 192, 192, 0);
    const int32_t centre = box.x + kTurnStatusCentre;
    for (const auto& [text, drop] :
         {std::pair{&progress.caption, kTurnCaptionDrop}, std::pair{&progress.phase, kTurnPhaseDrop},
          std::pair{&progress.action, kTurnActionDrop}}) {
      if (!text->empty()) {
        drawBlackFacedText(*graphics, kScreenWorkPicture, *text, centre, box.y + drop, kTurnStatusFont, edge, true,
                           kBitmapAlignCentre);
      }
    }
    drawPhaseBar(*graphics, box.x + kPhaseBarLeft, box.y + kPhaseBarDrop, progress.stepsDone);
  }
  // The inner block has ended, and the lock with it, before the box is invalidated.
  graphics->qvgsInvalidateRect(box.x, box.y, kTurnStatusWidth, kTurnStatusHeight);
  turnStatusDrawn() = progress;
}

ComputerTurnProgress readComputerTurnProgress() {
  // The values follow the field order of the struct; caption, phase and action are all strings, so
  // swapping two would still compile.
  return {turnCaption(), phaseLabel(), formationActionLine(), phasesDone(aiTurnState().stepState)};
}

}  // namespace

void drawComputerTurnStatus() { drawTurnStatus(readComputerTurnProgress()); }

void refreshComputerTurnStatus() {
  const ComputerTurnProgress progress = readComputerTurnProgress();
  if (turnStatusDrawn() != progress) drawTurnStatus(progress);
}

void forgetComputerTurnStatus() { turnStatusDrawn().reset(); }

}  // namespace vostrel
