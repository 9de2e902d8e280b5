#pragma once

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The choices of the operational data page's list fields, each ended by an
// end item, kept for the whole run.
struct OmaFieldLists {
  PopupMenuItem* omaType;
  PopupMenuItem* omaStatus;
  PopupMenuItem* moveUnitsTo;  // 0 "-" or 11 + a slot index, named by the slot's clock number
  PopupMenuItem* route;
  PopupMenuItem* lossDelay;
  PopupMenuItem* picture;
  PopupMenuItem* termination;
  PopupMenuItem* exitFormation;  // the formation badges 1-239 in boxes, and 0 "Not defined"
};

const OmaFieldLists& omaFieldLists();

}  // namespace vostrel
