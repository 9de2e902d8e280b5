#pragma once

#include "kit/picture_files.h"

namespace vostrel::kit::art {

// The picture at 8 bits with a colour table of its colours in the order they
// first appear, when it has no more than 256 of them; else the picture as it
// is. The same picture either way, at a third of the size.
BmpImage withColourTable(const BmpImage& picture);

}  // namespace vostrel::kit::art
