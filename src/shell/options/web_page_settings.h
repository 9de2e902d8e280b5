#pragma once

#include <string>

namespace vostrel {

// The two web pages the title screen opens. Each is a web address
// ("https://..."), or a page of the game folder named as a program path
// there; the defaults are the pages the installation brings.
struct WebPageSettings {
  std::string makerPage = "Docs\\News.html";
  std::string publisherPage = "Docs\\About.html";
};

WebPageSettings& webPageSettings();

}  // namespace vostrel
