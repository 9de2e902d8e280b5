/*
 * Plays files through playVideoFile and checks the returned code, the pictures shown and the sound
 * that reached the mixer. The fixture joins a manual audio output, a clock stepped over it and a
 * window that records its pictures; one test plays into a real DisplayWindow instead. Tests write
 * the encoded kit video, whole or altered, into a temporary folder and play it from there.
 * Messages injected while pictures are shown go through the shared message queue, which is reset
 * around each test.
 */
#include "audio/video/video_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "kit/video/intro_videos.h"
#include "kit/video/program_stream_writer.h"
#include "platform/display/display_window.h"
#include "platform/display/video_subsystem.h"
#include "platform/files/whole_file.h"
#include "platform/messages/event_injection.h"
#include "platform/messages/message_queue.h"
#include "support/files/temp_folder.h"
#include "support/stand_ins/manual_audio_output.h"
#include "support/stand_ins/recording_video_window.h"
#include "support/stand_ins/stepped_video_clock.h"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kScreenWidth = 1024;
constexpr int32_t kScreenHeight = 768;
// Three seconds at 25 pictures a second.
constexpr size_t kKitVideoPictures = 75;

// The kit's first intro video, encoded once for all the tests.
const std::vector<uint8_t>& kitVideoBytes() {
  // Encoded at the first call and kept until the program ends, so the reference stays valid. Tests
  // that alter the bytes work on a copy, because the other tests share this vector.
  static const std::vector<uint8_t> bytes = kit::encodeIntroVideo(0);
  return bytes;
}

// A video plays on the stepped clock, which plays the manual output's sound.
class VideoPlayerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running without a video subsystem.
    ASSERT_TRUE(video_.isRunning());
    platform::resetMessageQueue();
  }
  // A key left in the queue could stop the next test's video, so the queue is emptied on the way
  // out as well as on the way in.
  void TearDown() override { platform::resetMessageQueue(); }

  // The kit's first intro video, under its name in the folder.
  std::string writeKitVideo() const {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(kitVideoBytes().empty());
    return writeBytes(std::string(kit::kIntroVideoFiles[0]), kitVideoBytes());
  }
  std::string writeBytes(const std::string& name, std::span<const uint8_t> bytes) const {
    const fs::path file = folder_.path() / name;
    EXPECT_TRUE(platform::writeWholeHostFile(file.string(), bytes));
    return file.string();
  }
  int32_t play(const std::string& path) { return playVideoFile(path, window_, kScreenWidth, kScreenHeight); }

  // Whether anything is still heard.
  bool outputSilent() {
    // Plays a further stretch of the output and looks for a sample other than zero. An empty
    // result counts as silent too, since all_of is true for no elements.
    const std::vector<int16_t> heard = output_.play(4410);
    return std::all_of(heard.begin(), heard.end(), [](int16_t sample) { return sample == 0; });
  }

  // The order of these members matters: clock_ is built from output_, so output_ must be declared
  // before it, and the video subsystem comes first so that it outlives the window and the rest.
  platform::VideoSubsystem video_;
  test::TempFolder folder_;
  ManualAudioOutput output_;
  test::SteppedVideoClock clock_{output_};
  test::RecordingVideoWindow window_;
};

TEST_F(VideoPlayerTest, TheKitVideoPlaysToItsEndOverTheWholeWindowWithItsSound) {
  const std::string path = writeKitVideo();
  ASSERT_EQ(play(path), kVideoPlayedToEnd);
  // Fatal, because the picture at index 37 is read further down.
  ASSERT_EQ(window_.frames.size(), kKitVideoPictures);
  for (const test::RecordingVideoWindow::Shown& shown : window_.frames) {
    EXPECT_EQ(shown.frameWidth, kScreenWidth);
    EXPECT_EQ(shown.frameHeight, kScreenHeight);
    EXPECT_EQ(shown.area.x, 0);
    EXPECT_EQ(shown.area.y, 0);
    EXPECT_EQ(shown.area.w, kScreenWidth);
    EXPECT_EQ(shown.area.h, kScreenHeight);
  }
  // The middle picture is lit: the pictures were drawn, not left black.
  EXPECT_NE(window_.frames[kKitVideoPictures / 2].centrePixel, 0);
  // Three seconds of tone reached the mixer, give or take the coder's edges.
  const int64_t rate = output_.format().samplesPerSecond;
  // The bounds are 2.8 and 3.2 seconds of frames: at a rate of 44100, for example, more than
  // 123480 and fewer than 141120, around the exact 132300.
  EXPECT_GT(clock_.soundFrames, rate * 28 / 10);
  EXPECT_LT(clock_.soundFrames, rate * 32 / 10);
  EXPECT_TRUE(outputSilent());
}

// Through the program's own window: what the renderer shows after a video is
// its last picture, after a failure what was there before.
TEST_F(VideoPlayerTest, ThePicturesReachTheProgramsWindowAndAFailureLeavesItAsItWas) {
  constexpr int32_t kWidth = 640;
  constexpr int32_t kHeight = 480;
  platform::DisplayWindow window;
  ASSERT_TRUE(window.open("Vostrel", kWidth, kHeight, true));
  ASSERT_TRUE(window.createPresentation(kWidth, kHeight));
  // Gives the colour in the middle of what the window shows, without the top byte. At 640 by 480
  // that is index 240 * 640 + 320 = 153920. A read that yields no pixels gives 0, which differs
  // from the magenta expected below.
  const auto centreShown = [&window] {
    std::vector<uint32_t> shown;
    int32_t width = 0;
    int32_t height = 0;
    EXPECT_TRUE(window.readPixels(shown, width, height));
    return shown.empty() ? 0u : shown[static_cast<size_t>(height / 2) * width + width / 2] & 0xFFFFFFu;
  };
  // Full red and full blue without green in 16-bit 5-6-5 pixels, which reads back as 0xFF00FF. The
  // row length passed to present is in bytes, hence kWidth * 2.
  const std::vector<uint16_t> magenta(static_cast<size_t>(kWidth) * kHeight, 0xF81F);
  ASSERT_TRUE(window.present({magenta.data(), kWidth, kHeight, kWidth * 2}, {0, 0, kWidth, kHeight}));
  ASSERT_EQ(centreShown(), 0xFF00FFu);

  // The missing file has to come before the real one: the magenta must still be there after the
  // failure, and the successful playback then replaces it.
  EXPECT_EQ(playVideoFile((folder_.path() / "missing.dat").string(), window, kWidth, kHeight), kVideoFileMissing);
  EXPECT_EQ(centreShown(), 0xFF00FFu);
  EXPECT_EQ(playVideoFile(writeKitVideo(), window, kWidth, kHeight), kVideoPlayedToEnd);
  EXPECT_NE(centreShown(), 0xFF00FFu);
}

TEST_F(VideoPlayerTest, TheSoundFollowsTheOutputsFormatAndWithoutAnOutputTheVideoPlaysSilent) {
  const std::string path = writeKitVideo();
  struct Case {
    AudioDeviceFormat format;
    bool opens;
  };
  // The third output does not open and the fourth has a rate of 0. For both the video must still
  // show its 75 pictures, with no sound frames counted.
  for (const Case& output :
       {Case{{22050, 1}, true}, Case{{48000, 2}, true}, Case{{44100, 2}, false}, Case{{0, 2}, true}}) {
    SCOPED_TRACE(output.format.samplesPerSecond);
    // A fresh output and clock for each case. The sound is counted on this local clock, not on the
    // fixture's clock_, which stays alive beside it.
    ManualAudioOutput own(output.format, output.opens);
    test::SteppedVideoClock clock(own);
    window_.frames.clear();
    EXPECT_EQ(play(path), kVideoPlayedToEnd);
    EXPECT_EQ(window_.frames.size(), kKitVideoPictures);
    const int64_t rate = output.format.samplesPerSecond;
    if (output.opens && rate > 0) {
      EXPECT_GT(clock.soundFrames, rate * 28 / 10);
      EXPECT_LT(clock.soundFrames, rate * 32 / 10);
    } else {
      EXPECT_EQ(clock.soundFrames, 0);
    }
  }
}

TEST_F(VideoPlayerTest, TheFileIsFoundWhateverItsNameSaysAndWhateverTheLetterCase) {
  // The bytes are the kit's program stream under an .avi name, so the player has to go by the
  // content and not by the extension.
  const std::string path = writeBytes("intro.avi", kitVideoBytes());
  EXPECT_EQ(play(path), kVideoPlayedToEnd);
  EXPECT_EQ(window_.frames.size(), kKitVideoPictures);
  writeKitVideo();
  window_.frames.clear();
  // Joined with a backslash and spelled in another letter case, this name must still lead to a
  // file in the folder.
  EXPECT_EQ(play(folder_.path().string() + "\\qlmkp.DAT"), kVideoPlayedToEnd);
  EXPECT_EQ(window_.frames.size(), kKitVideoPictures);
}

struct StopKeyCase {
  const char* key;
};

// Adds only the parameter interface, because VideoPlayerTest already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class VideoStopKeyTest : public VideoPlayerTest, public ::testing::WithParamInterface<StopKeyCase> {};

TEST_P(VideoStopKeyTest, AStopKeyEndsTheVideoAtOnceAndTheNextCallPlaysToItsEnd) {
  const std::string path = writeKitVideo();
  constexpr size_t kStopAt = 10;
  // The hook gets the number of pictures shown so far. The key goes in after the tenth, and the
  // count of exactly 10 below proves that the player sees it before showing another.
  window_.afterShow = [](size_t shown) {
    if (shown == kStopAt) {
      ASSERT_TRUE(platform::injectKey(GetParam().key, true));
    }
  };
  EXPECT_EQ(play(path), kVideoStoppedByKey);
  EXPECT_EQ(window_.frames.size(), kStopAt);
  EXPECT_TRUE(outputSilent());

  // With the hook still in place the second playback would be stopped at its tenth picture too.
  window_.afterShow = nullptr;
  window_.frames.clear();
  EXPECT_EQ(play(path), kVideoPlayedToEnd);
  EXPECT_EQ(window_.frames.size(), kKitVideoPictures);
}

INSTANTIATE_TEST_SUITE_P(Keys, VideoStopKeyTest,
                         ::testing::Values(StopKeyCase{"Space"}, StopKeyCase{"Return"}, StopKeyCase{"Escape"}));

TEST_F(VideoPlayerTest, OtherKeysAndThePointerAreTheVideosAndTheProgramsMessagesWaitForIt) {
  const std::string path = writeKitVideo();
  // All three messages arrive during playback. Afterwards the queue must hold the close message
  // and nothing else, which shows that the player took the key and the button press but left the
  // program's message alone.
  window_.afterShow = [](size_t shown) {
    if (shown != 5) return;
    ASSERT_TRUE(platform::injectKey("A", true));
    ASSERT_TRUE(platform::injectButton(platform::PointerButton::left, true, 1, 10, 10));
    ASSERT_TRUE(platform::injectWindowChange(platform::WindowChange::closed));
  };
  EXPECT_EQ(play(path), kVideoPlayedToEnd);
  EXPECT_EQ(window_.frames.size(), kKitVideoPictures);
  platform::WindowMessage message;
  ASSERT_TRUE(platform::peekMessage(message, platform::PeekMode::remove));
  EXPECT_EQ(message.message, platform::kCloseMessage);
  EXPECT_FALSE(platform::peekMessage(message, platform::PeekMode::remove));
}

// A path of `length` characters naming the kit's video, through nested folders.
std::string pathOfLength(const fs::path& root, size_t length, std::span<const uint8_t> bytes) {
  std::string path = root.string();
  // Each turn adds a slash and a folder name of 100 characters, and the file name fills the rest.
  // From a root of 40 characters to a length of 259, two folders give 242, then a slash and 16
  // letters complete it. The root must be shorter than the wanted length, as the remainder is
  // unsigned.
  while (path.size() + 1 + 100 < length) {
    path += "/" + std::string(100, 'd');
    fs::create_directories(path);
  }
  path += "/" + std::string(length - path.size() - 1, 'v');
  EXPECT_TRUE(platform::writeWholeHostFile(path, bytes));
  return path;
}

TEST_F(VideoPlayerTest, APathOf259CharactersPlaysAndOneOf260IsRefused) {
  const std::vector<uint8_t>& bytes = kitVideoBytes();
  const std::string longest = pathOfLength(folder_.path() / "a", 259, bytes);
  ASSERT_EQ(longest.size(), 259u);
  EXPECT_EQ(play(longest), kVideoPlayedToEnd);
  const std::string tooLong = pathOfLength(folder_.path() / "b", 260, bytes);
  ASSERT_EQ(tooLong.size(), 260u);
  // Drops the pictures of the path that played, so the check below speaks for the refused one
  // alone.
  window_.frames.clear();
  EXPECT_EQ(play(tooLong), kVideoPathTooLong);
  EXPECT_TRUE(window_.frames.empty());
}

struct FailureCase {
  const char* name;
  // A function instead of the bytes themselves, so that listing the cases does not encode a video
  // before the tests run.
  std::vector<uint8_t> (*bytes)();  // null: no file
  int32_t code;
};

// A proper stream that merely lacks a picture, so it fails with kVideoNoPicture and not as an
// unsupported file.
std::vector<uint8_t> soundOnlyStream() { return kit::encodeProgramStream({.seconds = 1, .picture = false}); }
std::vector<uint8_t> textBytes() {
  const std::string text = "This is no video at all, only a few words of text.\n";
  return {text.begin(), text.end()};
}
std::vector<uint8_t> noBytes() { return {}; }
// The kit's video with every start code broken.
std::vector<uint8_t> brokenStartCodes() {
  std::vector<uint8_t> bytes = kitVideoBytes();
  // A start code is 00 00 01 followed by a code byte, hence the four bytes. Adding to i instead of
  // subtracting from size() keeps a buffer shorter than four bytes from wrapping the bound.
  for (size_t i = 0; i + 4 <= bytes.size(); ++i) {
    if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) bytes[i + 2] = 0x55;
  }
  return bytes;
}

class VideoFailureTest : public VideoPlayerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VideoFailureTest, FailsWithItsCodeShowingAndSoundingNothing) {
  const FailureCase& failure = GetParam();
  const std::string path = failure.bytes != nullptr ? writeBytes("clip.dat", failure.bytes())
                                                    : (folder_.path() / "missing.dat").string();
  EXPECT_EQ(play(path), failure.code);
  EXPECT_TRUE(window_.frames.empty());
  EXPECT_TRUE(outputSilent());
  // Stricter than the silence check, which hears only what is left: this also catches sound mixed
  // earlier, during the call.
  EXPECT_EQ(clock_.soundFrames, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, VideoFailureTest,
    ::testing::Values(FailureCase{"NoVideoStream", soundOnlyStream, kVideoNoPicture},
                      FailureCase{"MissingFile", nullptr, kVideoFileMissing},
                      FailureCase{"Text", textBytes, kVideoUnsupported},
                      FailureCase{"Empty", noBytes, kVideoUnsupported},
                      FailureCase{"StartCodesBroken", brokenStartCodes, kVideoUnsupported}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A list that names another video beside it (a concat list under a video's
// name) opens nothing of it.
TEST_F(VideoPlayerTest, AListNamingAnotherVideoPlaysNothing) {
  const std::string video = writeKitVideo();
  // Names the video by its bare file name and by its whole path, so neither a relative nor an
  // absolute entry may be followed.
  const std::string list =
      "ffconcat version 1.0\nfile '" + fs::path(video).filename().string() + "'\nfile '" + video + "'\n";
  const std::string path = writeBytes("QLMkp.dat", std::vector<uint8_t>(list.begin(), list.end()));
  EXPECT_EQ(play(path), kVideoUnsupported);
  EXPECT_TRUE(window_.frames.empty());
  EXPECT_TRUE(outputSilent());
}

TEST_F(VideoPlayerTest, ACutVideoPlaysWhatItHolds) {
  std::vector<uint8_t> bytes = kitVideoBytes();
  // Half the bytes still start as a valid stream. Running out of data counts as reaching the end,
  // not as a failure, with more than 10 pictures but fewer than 75.
  bytes.resize(bytes.size() / 2);
  EXPECT_EQ(play(writeBytes("cut.dat", bytes)), kVideoPlayedToEnd);
  EXPECT_GT(window_.frames.size(), 10u);
  EXPECT_LT(window_.frames.size(), kKitVideoPictures);
}

TEST_F(VideoPlayerTest, AScreenWithoutPixelsIsRefused) {
  const std::string path = writeKitVideo();
  // The file itself is good, so the refusal can only come from the width of 0.
  EXPECT_EQ(playVideoFile(path, window_, 0, kScreenHeight), kVideoFailed);
  EXPECT_TRUE(window_.frames.empty());
}

}  // namespace
}  // namespace vostrel
