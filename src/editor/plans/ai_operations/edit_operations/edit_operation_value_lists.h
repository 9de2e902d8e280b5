/*
 * Hands out, through one const accessor, the popup menus from which operation fields take their
 * values. The control table passes these pointers on to its list fields, and one menu may serve
 * several fields, as with the two support rules. The const covers the pointers, not the items
 * behind them.
 */
#pragma once

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The fixed value lists of an operation's fields, each ended by a list end.
struct EditOperationValueLists {
  PopupMenuItem* trigger;
  PopupMenuItem* activity;
  PopupMenuItem* movement;
  PopupMenuItem* die;
  PopupMenuItem* heavy;
  PopupMenuItem* target;
  PopupMenuItem* legal;
  PopupMenuItem* steps;
  PopupMenuItem* attackType;
  PopupMenuItem* sp;
  PopupMenuItem* ifArea;
  PopupMenuItem* ccArea;
  PopupMenuItem* support;
  PopupMenuItem* bridge;
  PopupMenuItem* detach;
  PopupMenuItem* priority;
  PopupMenuItem* fire;
  PopupMenuItem* stepsHex;
  PopupMenuItem* release;
  PopupMenuItem* odds;
  PopupMenuItem* crtOdds;
  PopupMenuItem* endCc;
  PopupMenuItem* end;
  PopupMenuItem* landing;
  PopupMenuItem* script;
  PopupMenuItem* dig;
  PopupMenuItem* occupy;
  PopupMenuItem* attackers;
  PopupMenuItem* targets;
  PopupMenuItem* type;
  PopupMenuItem* transport;
};

const EditOperationValueLists& editOperationValueLists();

}  // namespace vostrel
