/*
 * Feeds lists of picture timestamps to a FrameTimeline and compares the due times, in
 * milliseconds, that dueOf returns. Each case builds one timeline from its time base and picture
 * rate and asks for its timestamps in order, since an answer can depend on the ones given before
 * it.
 */
#include "audio/video/frame_timeline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

extern "C" {
#include <libavutil/avutil.h>
}

namespace vostrel {
namespace {

constexpr int64_t kNone = AV_NOPTS_VALUE;
// Its negative still fits in int64_t, so a case can step from -kHuge to kHuge, a distance that
// int64_t itself cannot hold.
constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();

struct TimelineCase {
  const char* name;
  AVRational timeBase;
  AVRational pictureRate;
  std::vector<int64_t> timestamps;
  std::vector<int64_t> due;
};

class FrameTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(FrameTimelineTest, PicturesFallDueInOrderAndNeverFarApart) {
  const TimelineCase& timeline = GetParam();
  FrameTimeline line(timeline.timeBase, timeline.pictureRate);
  std::vector<int64_t> due;
  for (const int64_t timestamp : timeline.timestamps) due.push_back(line.dueOf(timestamp));
  EXPECT_EQ(due, timeline.due);
}

// With a time base of 1/90000 s, 3600 ticks make 40 ms: 12600 lies 3600 past the first timestamp,
// 9000, and falls due at 40. In the leap case each step is an hour of ticks but moves the line by
// one second, giving 1000 and then 2000.
INSTANTIATE_TEST_SUITE_P(
    Timestamps, FrameTimelineTest,
    ::testing::Values(
        TimelineCase{"ByTheirTimestamps", {1, 90000}, {25, 1}, {9000, 12600, 16200, 19800}, {0, 40, 80, 120}},
        TimelineCase{"AMissingOneFollowsByAPicture", {1, 90000}, {25, 1}, {0, kNone, 7200}, {0, 40, 80}},
        TimelineCase{"NoneGoesBack", {1, 90000}, {25, 1}, {0, 7200, 3600, 10800}, {0, 80, 80, 120}},
        TimelineCase{"ALeapIsCutToOneSecond", {1, 90000}, {25, 1}, {0, 90000 * 3600, 90000 * 7200}, {0, 1000, 2000}},
        TimelineCase{"ExtremeTimestampsDoNotOverflow",
                     {1, 1},
                     {25, 1},
                     {-kHuge, kHuge, -kHuge, kHuge},
                     {0, 1000, 1000, 2000}},
        TimelineCase{"AFirstPictureWithoutOneStartsTheLine", {1, 1000}, {25, 1}, {kNone, 500, 540}, {0, 40, 80}},
        TimelineCase{"WithoutATimeBaseEachFollowsByAPicture", {0, 0}, {10, 1}, {5, 900, 7}, {0, 100, 200}},
        TimelineCase{"AnUnknownRateGivesFortyMilliseconds", {0, 0}, {0, 0}, {kNone, kNone}, {0, 40}},
        TimelineCase{"AnAbsurdlySlowRateGivesOneSecond", {0, 0}, {1, 1000000}, {kNone, kNone}, {0, 1000}},
        TimelineCase{"AnAbsurdlyFastRateGivesOneMillisecond", {0, 0}, {1000000, 1}, {kNone, kNone}, {0, 1}}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vostrel
