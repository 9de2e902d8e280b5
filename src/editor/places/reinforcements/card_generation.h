#pragma once

namespace vostrel {

// Rebuilds the unlocked reinforcement cards from the units still to come:
// the unlocked cards go, then each used country (side not 0) gains a card on
// the hex of each of its placed units that counts down to its arrival or
// waits for an OMA's alert, unless the country already has a card there. A
// unit without a hex (column or row 0) gets no card. Locked cards stay. The
// arrival marks are the caller's to rebuild.
void generateReinforcementCardsFromUnits();

}  // namespace vostrel
