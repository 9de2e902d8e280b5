/*
 * Keeps one shared, changeable set of page addresses, built on first use.
 */
#include "shell/options/web_page_settings.h"

namespace vostrel {

WebPageSettings& webPageSettings() {
  static WebPageSettings settings;
  return settings;
}

}  // namespace vostrel
