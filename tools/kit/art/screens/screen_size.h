#pragma once

namespace vostrel::kit::art {

// The pictures that fill the whole screen: the backgrounds and the exit prompt's.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

}  // namespace vostrel::kit::art
