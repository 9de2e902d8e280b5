#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vostrel {

// What the graphics definition file declares: every picture, cursor shape,
// proportional font and animation, each addressed by its number.

inline constexpr int32_t kMaxDefinitionFrames = 16;
inline constexpr int32_t kFontGlyphCount = 256;

struct PictureDefinition {
  std::string pictureName;  // not used by the program
  std::string archiveName;  // the ".qvr" archive holding the picture
  // The entry inside the archive; its last three letters choose the reader.
  // Empty: a blank picture made in memory.
  std::string entryName;
  // Replaced by the picture's own size when a BMP or 8-bit picture loads.
  int32_t width = 0;
  int32_t height = 0;
  int32_t evictionClass = 0;  // 0 to 4; 0 is evicted first
  uint8_t colourKeyed = 0;    // a loaded BMP or blank picture gets the magenta key
  uint8_t purgeable = 0;      // ages, and may be unloaded to keep to the budget
  uint8_t reserved1 = 0;
  uint8_t memoryKind = 0;  // surface placement; every surface here lives in memory
};

// One frame of a cursor shape or an animation in its picture.
struct PictureFrame {
  int32_t x = 0;
  int32_t y = 0;
  int32_t duration = 0;  // milliseconds; a cursor frame below 1 does not change by time
};

struct CursorDefinition {
  std::string name;
  int32_t picture = 0;  // the picture holding the frames
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  int32_t frameCount = 0;  // a shape with fewer than 1 frame cannot be selected
  int32_t hotSpotX = 0;
  int32_t hotSpotY = 0;
  std::array<PictureFrame, kMaxDefinitionFrames> frames{};
};

struct GlyphRecord {
  int32_t x = 0;  // the glyph's place in the font's picture
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t rise = 0;  // the glyph's top is drawn this far above the baseline
  int32_t advance = 0;
  int32_t leftBearing = 0;
};

struct FontDefinition {
  std::string name;
  int32_t picture = 0;   // the picture holding the glyphs
  int32_t baseline = 0;  // from the top of a line of text
  int32_t spaceWidth = 0;
  int32_t characterSpacing = 0;                       // extra space between characters
  std::array<GlyphRecord, kFontGlyphCount> glyphs{};  // by character code
};

struct AnimationDefinition {
  std::string name;
  int32_t picture = 0;  // the picture holding the frames
  int32_t keyed = 0;    // non-zero: frames are drawn with the colour key
  int32_t frameCount = 0;
  int32_t frameWidth = 0;
  int32_t frameHeight = 0;
  std::array<PictureFrame, kMaxDefinitionFrames> frames{};
};

// When each frame of an animation ends, counted from the start of its cycle.
struct AnimationTiming {
  std::array<int32_t, kMaxDefinitionFrames> endTimes{};
  int32_t totalTime = 0;
};

// The records of a definition file, in file order.
struct DefinitionFileContents {
  std::vector<PictureDefinition> pictures;
  std::vector<CursorDefinition> cursors;
  std::vector<FontDefinition> fonts;
  std::vector<AnimationDefinition> animations;
};

// The definition tables as the graphics system holds them. Picture 0 (the
// back buffer) and the last picture (the scratch slot of overlay fades) are
// all zero, with the file's pictures between them. Cursor, font and animation
// 0 are all zero too, so the file's records are numbered from 1.
struct GraphicsDefinitions {
  std::vector<PictureDefinition> pictureDefs;
  std::vector<CursorDefinition> cursorDefs;
  std::vector<FontDefinition> fontDefs;
  std::vector<AnimationDefinition> animationDefs;
  std::vector<AnimationTiming> animationTimes;  // one per entry of animationDefs
};

}  // namespace vostrel
