/*
 * Holds the repository's own tree to the include rules, then tries the rules on one-file trees
 * whose verdict is known. Both tests go through findIncludeViolations; the first feeds it from
 * readSourceTree, the second from literals that need no files on disk.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "include_rules.h"

namespace vostrel::layering {
namespace {

TEST(Layering, NoLibraryIncludesOneAboveItAndOnlyThePlatformSeesSdl) {
  const std::vector<SourceFile> tree = readSourceTree(VOSTREL_SOURCE_DIR);
  // An empty list has no violations, so a wrong root would otherwise pass unnoticed.
  ASSERT_FALSE(tree.empty());
  const std::vector<std::string> violations = findIncludeViolations(tree);
  std::string report;
  for (const std::string& violation : violations) report += violation + "\n";
  EXPECT_TRUE(violations.empty()) << report;
}

// The rules shown on a small tree, so that a check that finds nothing is
// known to look.
struct Case {
  // Becomes the end of the test's name, so it must be unique and hold only characters GoogleTest
  // allows there, with no spaces.
  const char* name;
  SourceFile file;
  bool broken;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class IncludeRuleCase : public testing::TestWithParam<Case> {};

TEST_P(IncludeRuleCase, IsJudged) {
  const Case& c = GetParam();
  // Only whether something is reported counts, not which rule reports it, so a broken case should
  // break just the rule it is named for.
  EXPECT_EQ(!findIncludeViolations({c.file}).empty(), c.broken);
}

// The order's edges are tried both ways: data (1) may not include gfx (2), while editor (13) may
// include loading (5). FolderOutsideTheOrder includes only <vector>, so its folder alone makes it
// broken.
INSTANTIATE_TEST_SUITE_P(
    Fixture, IncludeRuleCase,
    testing::Values(
        Case{"DataIncludesRules", {"src/data/files/x.cpp", "#include \"rules/map/hex_geometry.h\"\n"}, true},
        Case{"LoadingIncludesGame", {"src/loading/x.cpp", "#include <vector>\n#include \"game/panel.h\"\n"}, true},
        Case{"DataIncludesGfx", {"src/data/x.h", "  #  include \"gfx/archives/archive_set.h\"\n"}, true},
        Case{"RulesIncludesData", {"src/rules/map/x.cpp", "#include \"data/game_database.h\"\n"}, false},
        Case{"EditorIncludesLoading", {"src/editor/x.cpp", "#include \"loading/scenario_loading.h\"\n"}, false},
        Case{"OwnHeader", {"src/gfx/text/x.cpp", "#include \"gfx/text/font.h\"\n"}, false},
        Case{"FolderOutsideTheOrder", {"src/widgets/x.cpp", "#include <vector>\n"}, true},
        Case{"SdlInGfx", {"src/gfx/x.cpp", "#include <SDL2/SDL.h>\n"}, true},
        Case{"SdlInATool", {"tools/kit/x.cpp", "#include \"SDL.h\"\n"}, true},
        Case{"SdlInThePlatform", {"src/platform/x.cpp", "#include <SDL2/SDL.h>\n"}, false},
        Case{"ToolsIncludeAnything", {"tools/kit/x.cpp", "#include \"editor/scenario_save.h\"\n"}, false},
        Case{"VideoLibraryInTheMixer", {"src/audio/mixer.cpp", "#include <libavcodec/avcodec.h>\n"}, true},
        Case{"VideoLibraryInAnotherTool", {"tools/autoplay/x.cpp", "#include <libswscale/swscale.h>\n"}, true},
        Case{"VideoLibraryInTheVideoPlayer", {"src/audio/video/x.h", "#include <libavformat/avformat.h>\n"}, false},
        Case{"VideoLibraryInTheKit", {"tools/kit/video/x.cpp", "#include <libavutil/avutil.h>\n"}, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vostrel::layering
