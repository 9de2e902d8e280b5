/*
 * Lists the effect files and names the table positions that game events use. The enumerators are
 * plain offsets into the array, so moving or inserting a file means renumbering them too.
 */
#pragma once

#include <array>

namespace vostrel {

// The effect files of the "Sound" folder, by their index in the table.
inline constexpr std::array<const char*, 30> kEffectFiles = {
    "tbattle1.WAV",       "tbattle2.WAV",          "tbattle3.WAV",     "tbattle4.WAV",
    "tbattle5.wav",       "tbattle6.wav",          "tbattle7.wav",     "tbattle8.wav",
    "tbattle9.wav",       "tBRIDGE.WAV",           "tbridge2.wav",     "tCLICKOUT.WAV",
    "tpassby.wav",        "tPLUNGER.WAV",          "tPLUNGER_BRIDGE.wav", "tshot.wav",
    "Cavalry.wav",        "HorseCart.wav",         "Infantry.wav",     "Armoured_Loop.wav",
    "Truck.wav",          "Train_Loop.wav",        "Landing Craft.wav", "Warship_Loop.wav",
    "Bombard_B_Miss.wav", "Bombard_B_1Hit.wav",    "Bombard_B_2Hit.wav", "Bombard_B_3Hit.wav",
    "Disembark.wav",      "Carpet_Bombing.wav",
};

enum EffectFile : int {
  kEffectFirstBattle = 0,
  // A count, not an index: battle sounds fill 0 to 8.
  kEffectBattleCount = 9,
  kEffectBridgeMarker = 9,
  kEffectBridgeBuild = 10,
  kEffectPlunger = 13,
  kEffectPlungerBridge = 14,
  // The files for one to three hits follow at 25 to 27, reached by adding the hits.
  kEffectBombardMiss = 24,
  kEffectDisembark = 28,
};

}  // namespace vostrel
