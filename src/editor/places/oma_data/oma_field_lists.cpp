/*
 * Builds the popup choices of the page's list fields once, on the first call of omaFieldLists, and
 * hands out the same pointers from then on. Each list is assembled as a vector, closed with a
 * default item and moved into static storage; formatted texts are kept the same way, because the
 * items hold bare pointers. An item's id is the value of the choice and need not equal its
 * position.
 */
#include "editor/places/oma_data/oma_field_lists.h"

#include <cstdio>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/records/forces/oma_record.h"

namespace vostrel {

namespace {

constexpr int kOmaSlots = 12;
constexpr int kFirstOmaLink = 11;
constexpr int kOmaPictures = 24;
constexpr int kOmaLastBadge = 239;
constexpr int kOmaMaxTerminationRange = 8;
// The badges' boxes in the menu: rows of 16 from (5, 7).
constexpr int16_t kOmaBadgeBoxesPerRow = 16;
constexpr int16_t kOmaBadgeBoxLeft = 5;
constexpr int16_t kOmaBadgeBoxTop = 7;
constexpr int16_t kOmaBadgeBoxWidth = 30;
constexpr int16_t kOmaBadgeBoxHeight = 28;
constexpr int16_t kOmaBadgeBoxPitchX = 31;
constexpr int16_t kOmaBadgeBoxPitchY = 29;

using OmaItemList = std::vector<PopupMenuItem>;

// The texts the items point at, kept for the whole run.
const char* keptOmaText(std::string text) {
  // A deque leaves its elements where they are when it grows at the end, so the returned pointers
  // stay valid; a vector would move short texts as it reallocates.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text)).c_str();
}

template <typename... Arguments>
std::string omaFormatted(const char* format, Arguments... arguments) {
  // Room for 31 characters and the terminator, beyond which snprintf cuts the text. The longest
  // one here, "Enemy within 8 Hexes", takes 20.
  char text[32];
  std::snprintf(text, sizeof text, format, arguments...);
  return text;
}

PopupMenuItem omaTextItem(int id, const char* text) {
  return {.type = kPopupText, .id = static_cast<int16_t>(id), .text = text};
}

// Items 0, 1, ... with the texts in order.
OmaItemList omaTextItems(std::initializer_list<const char*> texts) {
  OmaItemList items;
  for (const char* text : texts) items.push_back(omaTextItem(static_cast<int>(items.size()), text));
  return items;
}

PopupMenuItem* keptOmaList(OmaItemList items) {
  static std::deque<OmaItemList> lists;
  // The pointer handed out carries no length, so this last item is what ends the list for its
  // reader.
  items.push_back({});
  // Moving the vector hands over its buffer, and the kept vector is not changed again, so data()
  // stays valid.
  return lists.emplace_back(std::move(items)).data();
}

OmaItemList omaMoveUnitsToItems() {
  OmaItemList items = omaTextItems({"-            "});
  for (int slot = 0; slot < kOmaSlots; ++slot) {
    // Slot 0 gets id 11 and slot 11 gets id 22; ids 1 to 10 stay unused.
    items.push_back(omaTextItem(kFirstOmaLink + slot, keptOmaText(omaFormatted("OMA %2d", omaDisplayNumber(slot)))));
  }
  return items;
}

OmaItemList omaLossDelayItems() {
  OmaItemList items = omaTextItems({"- ", "Delay by 1 turn     "});
  // Ids 0 and 1 are the fixed texts above, so the id equals the number of turns.
  for (int turns = 2; turns <= 5; ++turns) {
    items.push_back(omaTextItem(turns, keptOmaText(omaFormatted("Delay by %d turns", turns))));
  }
  return items;
}

OmaItemList omaPictureItems() {
  OmaItemList items = omaTextItems({"No Pict"});
  for (int picture = 1; picture <= kOmaPictures; ++picture) {
    items.push_back(omaTextItem(picture, keptOmaText(omaFormatted("Pict %2d", picture))));
  }
  return items;
}

OmaItemList omaTerminationItems() {
  OmaItemList items = omaTextItems({"Control Terminate", "Enemy within 1 Hex"});
  for (int range = 2; range <= kOmaMaxTerminationRange; ++range) {
    items.push_back(omaTextItem(range, keptOmaText(omaFormatted("Enemy within %d Hexes", range))));
  }
  return items;
}

// Boxes count from 0 along the rows: box 17 is column 1 of row 1, at (5 + 31, 7 + 29) = (36, 36).
PopupMenuItem omaBadgeItem(int box, int badge, const char* text) {
  return {.type = kPopupFormationBadge,
          .id = static_cast<int16_t>(badge),
          .text = text,
          .x = static_cast<int16_t>(kOmaBadgeBoxLeft + kOmaBadgeBoxPitchX * (box % kOmaBadgeBoxesPerRow)),
          .y = static_cast<int16_t>(kOmaBadgeBoxTop + kOmaBadgeBoxPitchY * (box / kOmaBadgeBoxesPerRow)),
          .w = kOmaBadgeBoxWidth,
          .h = kOmaBadgeBoxHeight};
}

// "Not defined" takes the free box after the last badge: badge 0 draws nothing.
OmaItemList omaExitFormationItems() {
  OmaItemList items;
  for (int badge = 1; badge <= kOmaLastBadge; ++badge) {
    items.push_back(omaBadgeItem(badge - 1, badge, keptOmaText(omaFormatted("Div%3d", badge))));
  }
  // Box 239 is column 15 of row 14, at (470, 413), and fills the last of the 15 rows.
  items.push_back(omaBadgeItem(kOmaLastBadge, 0, "Not defined"));
  return items;
}

OmaFieldLists buildOmaFieldLists() {
  return {
      .omaType = keptOmaList(omaTextItems({"Normal                ", "Reinforcement Only", "Leave Only", "Exit Only"})),
      .omaStatus = keptOmaList(omaTextItems({"Not Used     ", "Active"})),
      .moveUnitsTo = keptOmaList(omaMoveUnitsToItems()),
      .route = keptOmaList(omaTextItems({"-            ", "By Road", "By Rail"})),
      .lossDelay = keptOmaList(omaLossDelayItems()),
      .picture = keptOmaList(omaPictureItems()),
      .termination = keptOmaList(omaTerminationItems()),
      .exitFormation = keptOmaList(omaExitFormationItems()),
  };
}

}  // namespace

const OmaFieldLists& omaFieldLists() {
  static const OmaFieldLists lists = buildOmaFieldLists();
  return lists;
}

}  // namespace vostrel
