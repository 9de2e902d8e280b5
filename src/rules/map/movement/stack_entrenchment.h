#pragma once

namespace vostrel {

// Whether a unit of the selection may leave a delay detachment, dig in or
// form a hedgehog where it stands.

// canEntrenchHere answers.
inline constexpr int kDetachNever = 0;  // nothing selected, or the unit cannot detach
inline constexpr int kDetachAllowed = 1;
inline constexpr int kDetachNotHere = 2;

// entrenchRestriction and hedgehogRestriction answers.
inline constexpr int kEntrenchAllowed = 0;
inline constexpr int kEntrenchNever = 1;
inline constexpr int kEntrenchNotNow = 4;

int canEntrenchHere(int unit);
int entrenchRestriction(int unit);
int hedgehogRestriction(int unit);

}  // namespace vostrel
