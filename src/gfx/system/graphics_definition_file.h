#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/system/graphics_definitions.h"
#include "gfx/system/graphics_errors.h"

namespace vostrel {

// The graphics definition file (".qvg"): an 84-byte header, then the tables
// of picture, cursor, font and animation records, each of fixed size, with no
// gaps. Little-endian. Bytes the program does not read are written as zeros.

inline constexpr std::string_view kDefinitionFileTag = "qvg File 1.00";
inline constexpr size_t kDefinitionHeaderSize = 84;
inline constexpr size_t kPictureDefinitionSize = 132;
inline constexpr size_t kCursorDefinitionSize = 284;
inline constexpr size_t kFontDefinitionSize = 8276;
inline constexpr size_t kAnimationDefinitionSize = 280;

// The detail of a failure in a table: the tables' order in the file.
inline constexpr int32_t kPictureTableStage = 0;
inline constexpr int32_t kCursorTableStage = 1;
inline constexpr int32_t kFontTableStage = 2;
inline constexpr int32_t kAnimationTableStage = 3;

std::vector<uint8_t> encodeDefinitionFile(const DefinitionFileContents& contents);

// A header shorter than 84 bytes or with another tag (compared with its NUL,
// without regard to case) fails with 5008 and detail -1; a table with a
// negative count or fewer records than its count, with 5008 and its stage.
// Bytes after the animation table are not read.
bool decodeDefinitionFile(std::span<const uint8_t> bytes, DefinitionFileContents& contents, GraphicsFailure& failure);

// The tables as the graphics system holds them, with the zero entries added
// and the animations' timings computed.
GraphicsDefinitions makeGraphicsDefinitions(DefinitionFileContents contents);

// What the graphics system holds without a definition file: picture 0 and
// the scratch slot, and no cursors, fonts or animations.
GraphicsDefinitions graphicsDefinitionsWithoutFile();

// The end time of each frame and the cycle's total. Only the first 16 frames
// count, whatever the record claims.
AnimationTiming animationTiming(const AnimationDefinition& animation);

// Reads the file at the program path `fileName`: 5001 with detail -1 when it
// cannot be opened, else as decodeDefinitionFile. Reads no more of the file
// than its header's counts ask for.
bool readDefinitionFile(std::string_view fileName, GraphicsDefinitions& definitions, GraphicsFailure& failure);

}  // namespace vostrel
