#pragma once

#include <cstdint>

#include "ui/popup_menu/popup_menu_item.h"

namespace vostrel {

// The choices of the unit fields' lists, each from value 0 upward unless it
// says otherwise. Texts with trailing blanks keep them.
enum class UnitValueList : int16_t {
  evolution,
  historicStatus,  // the one entry shown while the historic units are current
  variantStatus,
  arrival,
  alert,
  subFormation,
  unitSize,
  graphicDisplay,
  kiaStatus,
  transport,
  startVariability,
  supplyMax,
  supplyStart,
  bullets,
  startLosses,
  bulletsUsed,
  replacements,
  directArmor,
  hedgehog,
  tankAttack,
  antiTank,
  antiTankFirstFive,
  bridgeRepair,
  detachments,
  entrench,
  entrenchFirstThree,
  autoRepair,
  autoPool,
  reconBonus,
  tankDefense,
  sapperShock,
  directFire,
  artilleryType,
  safeZone,
  indirectFire,
  counterBattery,
  armor,
  aaFire,
  supportAction,
  blowBonus,
  tensOfPercent,
  stepRevival,
  friendlyCost,
  enemyCost,
  resupply,
  opsResupply,
  refit,
  offRoadPenalty,
  fireBonus,
  traceRestrictions,
  movementTypes,
  seaLanes,
  moveBonus,
  attackBonus,
  counterSymbols,  // a picture of the nation's counter sheet per entry
};

// The list's items, ended by a kPopupListEnd item; they live for the run.
PopupMenuItem* unitValueItems(UnitValueList list);

}  // namespace vostrel
