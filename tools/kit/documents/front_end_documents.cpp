/*
 * Holds the credits and two web pages as constants and writes them below a given folder. The path
 * list kFrontEndDocuments drives both the membership test and the writing, where each path is
 * paired with its text by position alone. Writing stops at the first failure and leaves the
 * documents already written in place.
 */
#include "kit/documents/front_end_documents.h"

#include <algorithm>
#include <span>
#include <system_error>

#include "platform/files/whole_file.h"
#include "platform/system_error.h"

namespace vostrel::kit {

namespace {

// The credits page cuts a line at 259 characters; every line here is short.
// The roll starts a row's name 170 pixels after its role, so each role is
// short enough to end clear of it in the roll's font.
constexpr std::string_view kCreditsLines[] = {
    "VOSTREL",
    "A wargame of hexes and turns",
    "",
    "Game Design^^Vostrel developers",
    "Programming^^Vostrel developers",
    "Combat Rules^^Vostrel developers",
    "Computer Side^^Vostrel developers",
    "Map, Counters^^Vostrel developers",
    "Screen Art^^Vostrel developers",
    "Sound and Music^^Vostrel developers",
    "Scenario Editor^^Vostrel developers",
    "Demo Battle^^Vostrel developers",
    "Testing^^Vostrel developers",
    "",
    "Every picture, sound and tune of this game",
    "is drawn or made by code when the game folder is written.",
    "",
    "Thanks to^^everyone who plays and reports",
    "^^what they find.",
};

// The raw string ends at the first closing parenthesis followed by a double quote, so the page
// text must not contain that pair. The link to the other page is a bare file name, which works
// because both pages are written into the same folder, "Docs".
constexpr std::string_view kNewsPage = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Vostrel - News</title>
</head>
<body>
<h1>Vostrel news</h1>
<h2>This build</h2>
<ul>
<li>The title screen leads to a game: start a new game, reload the last one, or play the tutorial lesson.</li>
<li>The game-start screen chooses who plays each side, the rule options and hot seat play.</li>
<li>The options screen sets music, sound, screen size, names on the map and the shading of areas of operation.</li>
<li>Each turn opens with its briefing picture for the side to move.</li>
</ul>
<p>The demo battle, "Forcing the Vessa", and its tutorial are in the game folder.</p>
<p><a href="About.html">About Vostrel</a></p>
</body>
</html>
)";

constexpr std::string_view kAboutPage = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>About Vostrel</title>
</head>
<body>
<h1>About Vostrel</h1>
<p>Vostrel is a turn-based operational wargame on a hex map for Linux.
Two sides, each a person or the computer, move their divisions, brigades and battalions
turn by turn, fight for objectives and river crossings, and bring up reinforcements by road,
rail and air.</p>
<p>Scenarios are made and changed with the scenario editor that comes with the game.</p>
<p>Made by the Vostrel developers.</p>
<p><a href="News.html">News of this build</a></p>
</body>
</html>
)";

// The span only views the text, so the string behind it must outlive every use of the span.
std::span<const uint8_t> frontEndDocumentBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string creditsText() {
  std::string text;
  // Each line gets its line feed, the last one included, and an empty entry becomes a lone line
  // feed, which is a blank row.
  for (const std::string_view line : kCreditsLines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::string newsPageText() { return std::string(kNewsPage); }

std::string aboutPageText() { return std::string(kAboutPage); }

bool isFrontEndDocument(std::string_view path) {
  // The comparison is exact, including case and the '/' separator: "Docs/News.html" matches,
  // "docs/news.html" does not.
  return std::find(kFrontEndDocuments.begin(), kFrontEndDocuments.end(), path) != kFrontEndDocuments.end();
}

std::string writeFrontEndDocuments(const std::filesystem::path& folder, std::vector<std::string>& written) {
  // The order must follow kFrontEndDocuments: index 0 is the credits, 1 the news page, 2 the about
  // page. A path added there without a text here would make the loop read past the end of this
  // array. The array also keeps the strings alive while their bytes are written.
  const std::string texts[] = {creditsText(), newsPageText(), aboutPageText()};
  for (size_t index = 0; index < kFrontEndDocuments.size(); ++index) {
    const std::filesystem::path file = folder / kFrontEndDocuments[index];
    std::error_code error;
    // The paths carry a subfolder, which a new game folder lacks. A folder that already exists is
    // no error, as for "Docs" when its second page is written.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot write " + file.parent_path().string() + ": " + error.message();
    if (!platform::writeWholeHostFile(file.string(), frontEndDocumentBytes(texts[index]))) {
      return "cannot write " + file.string() + ": " + platform::systemErrorText(platform::lastSystemError());
    }
    // A path is added only once its file is written, so after a failure `written` still names just
    // the finished ones, behind whatever the caller had in it.
    written.emplace_back(kFrontEndDocuments[index]);
  }
  return {};
}

}  // namespace vostrel::kit
