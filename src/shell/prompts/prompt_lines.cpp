/*
 * Turns the state of a prompt into lines of text with offsets from its top edge, and draws them on
 * the work picture. openPrompt calls promptLines and passes the result straight to
 * drawPromptLines, so the state must be filled in before the prompt opens. The end-turn and
 * refit-all texts also need the tallies that countUndoneWork gathers beforehand. Fonts are chosen
 * line by line while drawing, whereas long paths are shortened earlier, when the lines are built.
 */
#include "shell/prompts/prompt_lines.h"

#include <array>
#include <optional>

#include "gfx/system/ready_graphics.h"
#include "gfx/text/bitmap_font_layout.h"
#include "gfx/text/bitmap_font_state.h"
#include "gfx/text/text_alignment.h"
#include "rules/arrivals/oma_entry.h"
#include "rules/map/display_switches.h"
#include "rules/units/orders/refit.h"
#include "shell/prompts/prompt_layout.h"
#include "shell/shell_seams.h"
#include "ui/services/map_screen_services.h"
#include "ui/interface/ui_colours.h"

namespace vostrel {

namespace {

// The version this program writes into its e-mail games.
constexpr int16_t kOwnGameVersion = 16;
constexpr int16_t kAxisSideValue = 1;

constexpr std::string_view kSeparator = "---------------------------";

// The end-turn prompt's warnings stand 40 apart from 30 down; the question
// follows them, 20 lower still when there were fewer than four.
constexpr int16_t kFirstWarningOffset = 30;
// With two warnings, at 30 and 70, the next offset is 110 and the question stands at 130. With
// four, the last is at 150 and the question at 190, still above the buttons at 220.
constexpr int16_t kWarningSpacing = 40;
constexpr size_t kFullWarningList = 4;
constexpr int16_t kShortListGap = 20;

// The e-mail start prompt's reason lines stand at 70, 110 and 150.
constexpr std::array<int16_t, 3> kReasonLineOffsets = {70, 110, 150};

// Only a count of 1 takes the singular, so 0 gives "0 Units".
std::string unitCount(int16_t count) { return std::to_string(count) + (count == 1 ? " Unit" : " Units"); }

// Collects lines in the order they are added. Offsets are the caller's business: nothing here
// checks that two lines keep apart.
class LineList {
public:
  void add(int16_t offset, std::string text) { lines_.push_back({offset, std::move(text), false}); }
  // A bracketed title over the separator line, both grey or both olive.
  void heading(std::string text, bool grey) {
    lines_.push_back({20, std::move(text), grey});
    lines_.push_back({35, std::string(kSeparator), grey});
  }
  // Moves the lines out, so the list is finished with after this call.
  std::vector<PromptLine> take() { return std::move(lines_); }

private:
  std::vector<PromptLine> lines_;
};

// Refits and entrenchments share one warning, which keeps the end-turn list to four at most. With
// neither there is no value, so no empty row is left in the list.
std::optional<std::string> refitWarning(const UndoneWork& work) {
  const int16_t refits = work.unitsToRefit;
  const int16_t entrenchments = work.unitsToEntrench;
  if (refits != 0 && entrenchments != 0) {
    return "*** " + unitCount(refits) + " can refit and " + unitCount(entrenchments) + " can entrench ***";
  }
  if (refits != 0) return "*** " + unitCount(refits) + " can refit ***";
  if (entrenchments != 0) return "*** " + unitCount(entrenchments) + " can entrench ***";
  return std::nullopt;
}

void addEndTurnLines(LineList& lines, const UndoneWork& work) {
  std::vector<std::string> warnings;
  if (work.interdictionUnplaced) warnings.emplace_back("*** Some interdiction panel items not placed ***");
  if (work.bombardmentUnplaced) warnings.emplace_back("*** Some Bombardment Panel items are not placed ***");
  if (work.unitsWithoutOmaOrders != 0) {
    warnings.push_back("*** " + unitCount(work.unitsWithoutOmaOrders) + " without orders in OMA screen ***");
  }
  if (std::optional<std::string> refit = refitWarning(work)) warnings.push_back(std::move(*refit));
  int16_t offset = kFirstWarningOffset;
  for (std::string& warning : warnings) {
    lines.add(offset, std::move(warning));
    offset = static_cast<int16_t>(offset + kWarningSpacing);
  }
  // Moving the strings out did not change the vector's size, so this still counts the warnings
  // drawn. With none at all the question stands at 30 + 20 = 50.
  if (warnings.size() < kFullWarningList) offset = static_cast<int16_t>(offset + kShortListGap);
  lines.add(offset, "Do you wish to end this turn?");
}

void addRefitAllLines(LineList& lines, const UndoneWork& work) {
  lines.heading("[ Refit All Units ]", false);
  const char* refitTail = " can refit, regaining steps, speeding turn replacements,";
  // A count of zero reads "No Unit can refit", not "0 Units can refit".
  lines.add(65, work.unitsToRefit != 0 ? unitCount(work.unitsToRefit) + refitTail : std::string("No Unit") + refitTail);
  lines.add(95, "getting additional bullets from their HQ's then entrenching.");
  lines.add(125, work.entrenchAllOn ? unitCount(work.unitsToEntrench) + " can entrench"
                                    : std::string("[ Entrench All Option is Off ]"));
  lines.add(155, "Do you wish to continue?");
}

// The first, second and third line of an e-mail start reason; empty ones are
// not drawn.
std::array<std::string, 3> emailStartReasonLines(int16_t reason, int16_t value) {
  // What `value` means depends on the reason: a turn number for 1, a side for 3 and a game version
  // for 6. Reasons without a case give three empty lines, which leaves just the heading in the
  // prompt.
  switch (reason) {
    case 1: return {"Not current turn", "Expecting turn " + std::to_string(value), ""};
    case 2: return {"Game must be played", "on registered machine", ""};
    case 3: {
      const char* side = value == kAxisSideValue ? "Axis" : "Allied";
      return {"Not your email file", std::string("Please play ") + side + " turns", ""};
    }
    case 4: return {"Cannot play game", "on same machine", ""};
    case 5:
      return {"You are trying to load a PBEM turn while a turn from a previous game",
              "is unfinished.  Hit 'Play Previous' to finish the previous PBEM turn",
              " or 'Cancel' to return to the Start Screen"};
    case 6:
      return {"Different Versions are being used",
              kOwnGameVersion > value ? "You have a later Version" : "Your Opponent has a later Version", ""};
    case 8: return {"Game Not Registered on this machine", "", ""};
    case 15: return {"", "A PBEM error has occured", ""};
    default: return {};
  }
}

void addEmailStartLines(LineList& lines, const PromptState& state) {
  lines.heading("[ Cannot Start Email Game ]", true);
  // The reason is still set at this point, because showPendingEmailError clears it only after
  // showPrompt has built and drawn the lines.
  const std::array<std::string, 3> reasonLines = emailStartReasonLines(state.reason, state.value);
  for (size_t line = 0; line < reasonLines.size(); ++line) {
    // A skipped line keeps its place free: reason 15 has only its second text, which stays at 110.
    if (!reasonLines[line].empty()) lines.add(kReasonLineOffsets[line], reasonLines[line]);
  }
}

// The widest line the prompt's field holds, with a margin each side.
constexpr int16_t kWidestLine = kPromptWidth - 40;

// A path wider than the prompt keeps its end, where the file's name is.
std::string fitFromLeft(std::string_view text) {
  const GraphicsSystem* graphics = readyGraphicsSystem();
  // Without graphics nothing can be measured, so the text is returned whole.
  if (graphics == nullptr) return std::string(text);
  constexpr std::string_view kCut = "...";
  std::string fitted(text);
  int16_t width = 0;
  for (size_t dropped = 0; dropped < text.size(); ++dropped) {
    // Each round drops one more leading character and puts the dots in its place, so
    // "C:\Games\a.txt" becomes "...:\Games\a.txt", then "...\Games\a.txt". The first round tries
    // the text uncut.
    fitted = dropped == 0 ? std::string(text) : std::string(kCut) + std::string(text.substr(dropped));
    // Measured in the smaller font, since promptLineFont falls back to it when the larger is too
    // wide. The limit is 619 - 40 = 579 pixels. A failed measurement ends the loop with the text
    // as it stands, as no later round could be judged by its width.
    if (!graphics->qvgsMeasureBitmapText(fitted.c_str(), kPromptFont, &width, nullptr) || width <= kWidestLine) break;
  }
  return fitted;
}

// A cause may name a file by its path: a long one keeps its end.
void addEmailFileErrorLines(LineList& lines) {
  lines.heading("[ Play By Email Error ]", true);
  lines.add(65, emailGames().getEmailFileErrorText(0));
  lines.add(95, fitFromLeft(emailGames().getEmailFileErrorText(1)));
  lines.add(125, "Do you wish to exit the Game?");
}

// "file: reason" on two lines, the file first; anything else on one.
void addMessageLines(LineList& lines, const PromptState& state, std::string_view message) {
  lines.heading("[ " + state.title + " ]", true);
  // The blank is part of the match, so a drive's colon does not split the text: "C:\Games\a.txt:
  // disk full" gives "C:\Games\a.txt" at 80 and "disk full" at 120. The last match counts if there
  // are several.
  const size_t split = message.rfind(": ");
  if (split == std::string_view::npos) {
    lines.add(80, fitFromLeft(message));
    return;
  }
  lines.add(80, fitFromLeft(message.substr(0, split)));
  lines.add(120, fitFromLeft(message.substr(split + 2)));
}

}  // namespace

UndoneWork countUndoneWork() {
  UndoneWork work;
  // The first argument picks the panel: 0 for interdiction, 1 for bombardment.
  work.interdictionUnplaced = mapScreen().hasUnplacedPanelItems(0, 0);
  work.bombardmentUnplaced = mapScreen().hasUnplacedPanelItems(1, 0);
  work.unitsWithoutOmaOrders = tallyOmaArrivals();
  // One call fills two tallies: it returns the units to refit and writes those to entrench through
  // its first argument. The Yes answer of the refit-all prompt makes the same call with the last
  // argument false.
  work.unitsToRefit = refitEligibleUnits(work.unitsToEntrench, false, true);
  work.entrenchAllOn = getDisplayOption(SWITCH_ENTRENCH_ALL) != 0;
  return work;
}

// `text` matters to the exit and message prompts only, and `work` to the end-turn and refit-all
// prompts only. A kind without a case gives an empty list, so the prompt opens without text.
std::vector<PromptLine> promptLines(const PromptState& state, std::string_view text, const UndoneWork& work) {
  LineList lines;
  switch (state.kind) {
    case kPromptExitGame:
      // showPrompt turns a null text into an empty one, so both lead here.
      if (text.empty()) {
        lines.add(30, "Do you wish to exit the game?");
      } else {
        lines.add(20, "Error: " + std::string(text));
        lines.add(50, "Do you wish to exit the game?");
      }
      break;
    case kPromptAbandonScenario: lines.add(30, "Do you wish to abandon this Scenario?"); break;
    case kPromptEndTurn:
      // kPromptEndTurn and kPromptEmailStart are both 3, so the kind alone cannot tell them apart.
      // showPrompt stores the 3 in `dialog` as well, while showEndTurnPrompt sets it to 0.
      if (state.dialog == kPromptEmailStart) {
        addEmailStartLines(lines, state);
      } else {
        addEndTurnLines(lines, work);
      }
      break;
    case kPromptEmailFileError: addEmailFileErrorLines(lines); break;
    case kPromptEndComputerTurn:
      lines.heading("[ End AI Turn ]", true);
      lines.add(65, "Do you wish to exit this scenario");
      lines.add(95, "and return to the start screen?");
      break;
    case kPromptAreasOfOperation:
      lines.add(20, "Note: AI Needs Area Of Operation");
      lines.add(80, "The AI requires Area of Operations to operate effectively.");
      lines.add(110, "Hit Proceed to have the AI use the Historical AOs, or");
      lines.add(140, "Back to return to the Scenario Options screen and choose Mystery AOs");
      break;
    case kPromptRefitAll: addRefitAllLines(lines, work); break;
    case kPromptMessage: addMessageLines(lines, state, text); break;
    default: break;
  }
  return lines.take();
}

int32_t promptFontWithin(GraphicsSystem& graphics, const std::string& text, int32_t room) {
  // The font picture must be ready before a width can be measured. If preparing or measuring
  // fails, the smaller font is taken, whatever the text's length.
  if (!graphics.qvgsPrepareBitmapFont(kBitmapFontPicture)) return kPromptFont;
  int16_t width = 0;
  if (graphics.qvgsMeasureBitmapText(text.c_str(), kPromptLargeFont, &width, nullptr) && width <= room) {
    return kPromptLargeFont;
  }
  return kPromptFont;
}

int32_t promptLineFont(GraphicsSystem& graphics, const std::string& text) {
  // A line too wide even for the smaller font is still drawn in it; only text passed through
  // fitFromLeft is shortened.
  return promptFontWithin(graphics, text, kWidestLine);
}

// Takes no display lock and invalidates nothing itself; openPrompt does both around this call.
void drawPromptLines(const std::vector<PromptLine>& lines, int32_t x, int32_t y) {
  GraphicsSystem* graphics = readyGraphicsSystem();
  if (graphics == nullptr) return;
  const UiColourTable& colours = uiColours();
  for (const PromptLine& line : lines) {
    const uint16_t shadow = line.greyShadow ? colours.colourGrey.packed : colours.colourOlive.packed;
    // The x given is the line's centre: for a prompt at x 202 that is 202 + 309 = 511, whatever
    // the line's width.
    graphics->qvgsDrawBitmapText(kBitmapFontPicture, kScreenWorkPicture, line.text.c_str(), x + kPromptTextCentre,
                                 y + line.offset, colours.colourBlack.packed, shadow,
                                 promptLineFont(*graphics, line.text), true, kBitmapAlignCentre, kNoBackground);
  }
}

}  // namespace vostrel
