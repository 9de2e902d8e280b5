#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The small cells the unit panel, the strong point bar, the battle panel and
// the map's value overlays take from the panel parts picture (picture 48).
// - Dots, 7 x 11 at (207 + 8 k, 569) lit and (239 + 8 k, 569) not: k 0 full,
//   1 used, 2 empty, 3 empty and used (the attack supply; the headquarters
//   ratings use the first, the second when attached, +16 out of position);
//   supply dots 8 x 11 at (323, 581) full, (314, 581) above six, (332, 581)
//   empty.
// - 23 x 26 numbers, n (1 to 6) at (x, 414 + 27 n): x 435 the lit fire
//   number (also the known target of the fire overlay), 555 the unlit one,
//   483 the defensive fire, 459 an unknown target; the unknown fire number
//   (464, 412) and defensive fire (488, 412); the support icon (411, 412) and
//   no support (435, 412).
// - 15 x 12 quality digits 1 to 4 at (239, 531 - 13 n) attack and
//   (255, 531 - 13 n) defence; 12 x 10 die bonuses "+n" (1 to 6) at
//   (140, 504 + 13 n) and (166, 504 + 13 n); 12 x 12 attack-matrix pips n
//   (1 to 6) at (153, (n - 1) 13 + 517) and (179, same).
// - Icons: the artillery mark (102, 515) 12 x 22; the naval cell (1, 515)
//   lit and (29, 515) not, 27 x 11; headquarters rating A (57, 515) 23 x 19;
//   rating B (81, 515) 20 x 19, a bridge, which the close-up also shows for a
//   bridge setting, blown at (81, 535); the replacement count icons
//   (361, 491) and (382, 491) 20 x 20; the strong point state icons
//   (361, 512) 20 x 18 and (361, 531) 13 x 18; the refit icon (193, 834)
//   27 x 27; at sea (581, 528) and no mobile power (581, 557) 25 x 28.
// - The headquarters attack shifts s (1 to 8), 21 x 24 at (X + 0 or 44, Y),
//   X 293 for s 1 to 4 and 271 for 5 to 8, Y 554, 529, 504, 479 for s 1 to 4
//   and again for 5 to 8.
void drawPanelIcons(BmpImage& picture);

}  // namespace vostrel::kit::art
