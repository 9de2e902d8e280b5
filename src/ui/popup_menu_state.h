#pragma once

namespace vostrel {

// A list field's pop-up menu is open.
bool isPopupMenuOpen();

}  // namespace vostrel
