/*
 * Builds the shared logon on first use; clearing overwrites it in place, so references stay valid.
 */
#include "data/records/ladder_logon.h"

namespace vostrel {

LadderLogon& ladderLogon() {
  static LadderLogon logon;
  return logon;
}

void clearLadderLogon() { ladderLogon() = {}; }

}  // namespace vostrel
