#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The unit report's cells in the panel parts picture (picture 48), below the
// step tiles:
// - step rows, 160 x 28 attack halves and 146 x 27 defence halves: a full
//   step (1, 631) with the defence half (162, 631), or (162, 660) where the
//   unit can dig in; a lost or damaged step (1, 689) and (162, 689);
// - 160 x 28 section rows: support by kind (309, 631) anti-air, (309, 660)
//   anti-partisan, (309, 718) other; artillery (1, 776); headquarters
//   (309, 776), keyed behind its flag, ratings and bonuses;
// - the operation points (162, 747) and movement allowance (218, 747) cells,
//   46 x 28, and the sub-group range icon (274, 747) 17 x 15;
// - the 27 x 27 ability grid: blank (165, 778), extra range (193, 778),
//   delay detachment (221, 778), support action (277, 778), bridge engineer
//   (137, 806), trucks, trains and ships (193, 806), (221, 806), (249, 806),
//   dig in (81, 834), mechanised and infantry replacements (109, 834) and
//   (137, 834), hedgehog (165, 834), lives (221, 834) and armour (277, 834).
void drawUnitReportCells(BmpImage& picture);

}  // namespace vostrel::kit::art
