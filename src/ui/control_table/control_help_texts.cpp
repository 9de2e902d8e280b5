/*
 * Finds the help text for a control id and says through `kind` how the pop-up is to show it. The
 * side-bar buttons are asked of the map screen, and other ids are looked up in a fixed table.
 * Whichever source answers, the text is copied into one shared string and the caller gets a
 * pointer into it, so the next call replaces the text under an earlier pointer. An id found in
 * neither place gives null, with `kind` still set.
 */
#include "ui/control_table/control_help_texts.h"

#include <array>
#include <string>

#include "ui/services/map_screen_services.h"

namespace vostrel {
namespace {

// One row of the help table. Rows stand in no numeric order, so a new one can go anywhere, but the
// array's size is written out and must grow with it. A size larger than the list would add
// zero-filled rows, with id 0 and a null text.
struct ControlHelpEntry {
  // The id is the whole key. No screen is passed in, so controls on different screens that use the
  // same id show the same text, and of two rows with one id only the first would be found.
  int16_t id;
  // Must not be null, because the lookup copies it into a std::string.
  const char* text;
  int16_t kind;
};

// The texts are shown to the player as they stand, spelling included.
const std::array<ControlHelpEntry, 138> kControlHelp = {{
    {205, "Move Names Up", kHelpShowsButton},
    {206, "Move Names Down", kHelpShowsButton},
    {115, "Change Human/Computer", kHelpShowsButton},
    {116, "Formation Regions are On / Off", kHelpShowsButton},
    {118, "Enhanced Repalcements", kHelpShowsButton},
    {119, "Enhance Combat Odds", kHelpShowsButton},
    {123, "Change Human/Computer", kHelpShowsButton},
    {124, "Formation Regions are On / Off", kHelpShowsButton},
    {126, "Enhanced Repalcements", kHelpShowsButton},
    {127, "Enhance Combat Odds", kHelpShowsButton},
    {4, "Minimize the Game", kHelpShowsButton},
    {3, "Exit the Game", kHelpShowsButton},
    {168, "Start the Game", kHelpShowsButton},
    {435, "Get Next Para Drop", kHelpShowsButton},
    {436, "Get Previous Para Drop", kHelpShowsButton},
    {209, "End the current Turn", kHelpShowsButton},
    {215, "Toggles KIA Display (k)", kHelpShowsButton},
    {214, "Toggles Information on Scenario", kHelpShowsButton},
    {5, "Undo Last Action (z)", kHelpShowsButton},
    {226, "Next Unit (n)", kHelpShowsButton},
    {224, "Leave Unit and Get Next One (q)", kHelpShowsButton},
    {225, "Deselect Unit (l)", kHelpShowsButton},
    {254, "Blow / Repair bridge", kHelpShowsButton},
    {255, "Blow / Repair bridge", kHelpShowsButton},
    {256, "Blow / Repair bridge", kHelpShowsButton},
    {257, "Blow / Repair bridge", kHelpShowsButton},
    {258, "Blow / Repair bridge", kHelpShowsButton},
    {259, "Blow / Repair bridge", kHelpShowsButton},
    {260, "Replay Turn", kHelpShowsButton},
    {261, "Show Supply Net (s)", kHelpShowsButton},
    {289, "Show Indirect Fire Advisor (b)", kHelpShowsButton},
    {290, "Refit All Available Units", kHelpShowsButton},
    {291, "Show Close Combat Advisor (o)", kHelpShowsButton},
    {216, "Toggle Units, Mines and StrongPoints on/off map (w)", kHelpShowsButton},
    {288, "Order of Battle", kHelpShowsButton},
    {287, "Terrain / CRT Information", kHelpShowsButton},
    {217, "Toggle Unit Roster/Interdiction", kHelpShowsButton},
    {218, "Change Allied Countries", kHelpShowsButton},
    {292, "Allied Dialog", kHelpShowsButton},
    {293, "Axis Dialog", kHelpShowsButton},
    {294, "Save and Load Game", kHelpShowsButton},
    {295, "Victory Screen", kHelpShowsButton},
    {296, "Map Options", kHelpShowsButton},
    {297, "Replay Feature", kHelpShowsButton},
    {298, "Game Statistics", kHelpShowsButton},
    {299, "Chat Dialog", kHelpShowsButton},
    {263, "Cycle through eligible Units", kHelpShowsButton},
    {264, "Identify Eligible Units", kHelpShowsButton},
    {300, "Start New Turn", kHelpShowsButton},
    {301, "Continue With Turn", kHelpShowsButton},
    {227, "Select Units That Can Refit", kHelpShowsButton},
    {228, "Select Recon Units", kHelpShowsButton},
    {229, "Select Bridge Repair Units", kHelpShowsButton},
    {230, "Select Heavy Artillery That Can Fire", kHelpShowsButton},
    {231, "Select Units Able to Entrench or Hedgehog", kHelpShowsButton},
    {232, "Select Units At Sea", kHelpShowsButton},
    {233, "Select Pontoon Units", kHelpShowsButton},
    {234, "Select Anti Air Units", kHelpShowsButton},
    {235, "Select Anti Partisan Units", kHelpShowsButton},
    {236, "Select Political Units", kHelpShowsButton},
    {237, "Select Artillery That Can Fire", kHelpShowsButton},
    {238, "Select All Units", kHelpShowsButton},
    {239, "Select Combat Units with ability", kHelpShowsButton},
    {240, "Select Support Units with ability", kHelpShowsButton},
    {241, "Select Artillery Units with ability", kHelpShowsButton},
    {243, "Select HQ Units with ability", kHelpShowsButton},
    {219, "Place All Interdictions (Not Working)", kHelpShowsButton},
    {220, "Allocate Replacements (Not Working)", kHelpShowsButton},
    {221, "Place Detachments (Not Working)", kHelpShowsButton},
    {222, "Entrench Units (Not Working)", kHelpShowsButton},
    {273, "Get Next Combat Unit", kHelpShowsButton},
    {274, "Return to main screen", kHelpShowsButton},
    {275, "Return to main screen", kHelpShowsButton},
    {276, "Maximize Combat Result", kHelpShowsButton},
    {277, "Conduct Combat", kHelpShowsButton},
    {278, "Special Country Attack", kHelpShowsButton},
    {244, "Add / Subtract this unit", kHelpShowsButton},
    {245, "Add / Subtract this unit", kHelpShowsButton},
    {246, "Add / Subtract this unit", kHelpShowsButton},
    {247, "Add / Subtract this unit", kHelpShowsButton},
    {363, "Run Replay", kHelpShowsButton},
    {364, "Rewind Replay", kHelpShowsButton},
    {365, "Next Replay Action", kHelpShowsButton},
    {366, "Run to Next Fire Action", kHelpShowsButton},
    {367, "Run to Next Combat", kHelpShowsButton},
    {368, "Exit Replay", kHelpShowsButton},
    {374, "Stop the AI Session", kHelpShowsButton},
    {369, "Run AI", kHelpShowsButton},
    {371, "Run to Next Fire Action", kHelpShowsButton},
    {372, "Run To Next Combat", kHelpShowsButton},
    {370, "Run Next Action", kHelpShowsButton},
    {373, "End AI Session, Return to Start", kHelpShowsButton},
    {376, "Toggle Formation Cards", kHelpShowsButton},
    {377, "End Drop Zone Phase", kHelpShowsButton},
    {379, "Get Previous Drop Zone", kHelpShowsButton},
    {378, "Get Next Drop Zone", kHelpShowsButton},
    {380, "End Capture Phase", kHelpShowsButton},
    {382, "Get Previous Capture Point", kHelpShowsButton},
    {381, "Get Next Capture Point", kHelpShowsButton},
    {433, "Good Weather CRT's", kHelpShowsButton},
    {434, "Bad Weather CRT's", kHelpShowsButton},
    {265, "Interdiction area", kHelpTextOnly},
    {269, "Replacements Area", kHelpTextOnly},
    {268, "Transport Area", kHelpTextOnly},
    {270, "Top Info Area", kHelpTextOnly},
    {266, "Unit Select area", kHelpTextOnly},
    {271, "Unit Select area", kHelpTextOnly},
    {439, "Shows status of unit in group", kHelpTextOnly},
    {440, "Switch between Ship and Ground Units", kHelpTextOnly},
    {30, "Get Next PBEM Record", kHelpShowsButton},
    {31, "Get Previous PBEM Record", kHelpShowsButton},
    {32, "Delete PBEM Record", kHelpShowsButton},
    {36, "Get Next Edit Item", kHelpShowsButton},
    {37, "Get Previous Edit Item", kHelpShowsButton},
    {38, "Create New Edit Item", kHelpShowsButton},
    {39, "Copy Current Data", kHelpShowsButton},
    {40, "Paste Current Data", kHelpShowsButton},
    {45, "Paste Limited Areas (max 6)", kHelpShowsButton},
    {41, "Delete Edit Item", kHelpShowsButton},
    {321, "Show Alert Units", kHelpShowsButton},
    {322, "Show Standard Units", kHelpShowsButton},
    {323, "Show Reinforcing Units", kHelpShowsButton},
    {324, "Show Exited Units", kHelpShowsButton},
    {327, "Toggle Formation Display", kHelpShowsButton},
    {315, "Display Previous Turn", kHelpShowsButton},
    {316, "Display Turn Information", kHelpShowsButton},
    {317, "Display Map", kHelpShowsButton},
    {318, "Display Turn Picture", kHelpShowsButton},
    {319, "Display Next Turn", kHelpShowsButton},
    {320, "Turn Select Area", kHelpShowsButton},
    {46, "Move Unit Left", kHelpShowsButton},
    {47, "Rescan Formation Units", kHelpShowsButton},
    {48, "Move Unit Right", kHelpShowsButton},
    {325, "Shift Back", kHelpShowsButton},
    {326, "Shift Forward", kHelpShowsButton},
    {42, "Paste ALL Unit Data", kHelpShowsButton},
    {96, "Save Scenario Data", kHelpShowsButton},
    {97, "Get Another Scenario", kHelpShowsButton},
}};

// Both ends belong to the range, so 248 to 253 makes six buttons. The table has no rows for them,
// and a row added with one of these ids would never be read because the range is tested first.
constexpr int16_t kFirstSideBarButton = 248;
constexpr int16_t kLastSideBarButton = 253;

// The pop-up draws from the returned text after the call, so it is kept here.
std::string& helpTextBuffer() {
  // Made on the first call and kept until the program ends, so a returned pointer outlives the
  // call that filled it. There is no lock, so lookups and the use of their text belong on one
  // thread.
  static std::string buffer;
  return buffer;
}

}  // namespace

// Tries the side-bar range, then the table, then gives up, and sets `kind` on all three ways out.
// Id 250 goes to the map screen. Id 5 matches the row "Undo Last Action (z)" with kind 0, and id
// 265 matches "Interdiction area" with kind 1. Id 242 has no row, so it returns null with kind 1.
const char* getControlHelpText(int16_t id, int16_t& kind) {
  std::string& buffer = helpTextBuffer();
  if (id >= kFirstSideBarButton && id <= kLastSideBarButton) {
    kind = kHelpShowsButton;
    // The tooltip is asked for by control id, not by position in the bar, and afresh on each call,
    // so a change shows the next time. The buffer holds its own text, so the pop-up does not
    // depend on how long the map screen keeps the tooltip.
    buffer = mapScreen().mainButtonTooltip(id);
    return buffer.c_str();
  }
  for (const ControlHelpEntry& entry : kControlHelp) {
    if (entry.id == id) {
      kind = entry.kind;
      buffer = entry.text;
      // The pointer is taken after the assignment, because a longer text can make the string move
      // its storage and leave an earlier pointer dangling.
      return buffer.c_str();
    }
  }
  // A miss rewrites the buffer too, so the text from an earlier call is gone even when this one
  // finds nothing.
  buffer = "No Help Text";
  kind = kHelpTextOnly;
  // Null is what tells the caller that there is no help; `kind` alone cannot, since the area texts
  // in the table have the same kind.
  return nullptr;
}

}  // namespace vostrel
