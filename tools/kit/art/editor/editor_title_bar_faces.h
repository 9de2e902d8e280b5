#pragma once

#include <array>

#include "kit/art/buttons/button_face_art.h"

namespace vostrel::kit::art {

// Exit (1, 1) and minimise (1, 61), where every editor buttons picture keeps them.
inline constexpr std::array<ButtonFace, 2> kEditorTitleBarFaces = {{
    {1, 1, 16, 14, "X"},
    {1, 61, 16, 14, "_"},
}};

}  // namespace vostrel::kit::art
