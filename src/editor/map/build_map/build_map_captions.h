#pragma once

namespace vostrel {

// The build map page's captions: the command buttons', each right-aligned
// 4 pixels left of its button and 18 pixels below its top, and "Selection"
// over the feature list. "Transparent" is lit while pieces are blended;
// "Clear Map", "Draw Borders", "Reload Map", "Switch Ground" and "Selection"
// while the map editing page shows minor roads, major roads, railways,
// rivers and control.
void drawBuildMapCaptions(bool transparentLit);
// Draws "Transparent" again, lit or not, over its old look.
void drawTransparentCaption(bool lit);

}  // namespace vostrel
