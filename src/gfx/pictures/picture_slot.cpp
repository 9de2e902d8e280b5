/*
 * Maps an eviction class to a bonus on a picture's age: class 0 at age 3 scores 8, like class 2 at
 * age 8.
 */
#include "gfx/pictures/picture_slot.h"

namespace vostrel {

namespace {

constexpr std::array<int32_t, 5> kPriorityByClass = {5, 2, 0, -2, -5};

}  // namespace

int32_t evictionPriority(int32_t evictionClass) {
  if (evictionClass < 0 || evictionClass >= static_cast<int32_t>(kPriorityByClass.size())) return 0;
  return kPriorityByClass[static_cast<size_t>(evictionClass)];
}

}  // namespace vostrel
