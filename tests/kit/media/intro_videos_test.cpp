/*
 * Writes the intro videos to a temporary folder, decodes each with the program's demuxer and
 * stream decoders, and checks codecs, picture size, picture count and sound length. The counts add
 * up what the decoders hand out, so they rest on decoded frames and not on header fields. A second
 * test compares encoded bytes in memory, once for the same video and then between different ones.
 */
#include "kit/video/intro_videos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/video/stream_decoder.h"
#include "audio/video/video_demuxer.h"
#include "support/files/temp_folder.h"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

// The defaults match none of the values the test expects, so a decode that gives up early fails
// the checks that follow.
struct DecodedVideo {
  AVCodecID picture = AV_CODEC_ID_NONE;
  AVCodecID sound = AV_CODEC_ID_NONE;
  int width = 0;
  int height = 0;
  int pictures = 0;
  int soundRate = 0;
  int soundChannels = 0;
  int64_t soundFrames = 0;
};

DecodedVideo decode(const fs::path& file) {
  DecodedVideo decoded;
  VideoDemuxer demuxer;
  EXPECT_EQ(demuxer.open(file.string()), 0);
  // A failed open is recorded but does not stop the function, so the streams are checked here
  // before they are dereferenced.
  if (demuxer.pictureStream() == nullptr || demuxer.soundStream() == nullptr) return decoded;
  decoded.picture = demuxer.pictureStream()->codecpar->codec_id;
  decoded.sound = demuxer.soundStream()->codecpar->codec_id;
  StreamDecoder picture;
  StreamDecoder sound;
  EXPECT_TRUE(picture.open(*demuxer.pictureStream()));
  EXPECT_TRUE(sound.open(*demuxer.soundStream()));
  const auto takePicture = [&](AVFrame& frame) {
    decoded.width = frame.width;
    decoded.height = frame.height;
    ++decoded.pictures;
  };
  const auto takeSound = [&](AVFrame& block) {
    decoded.soundRate = block.sample_rate;
    decoded.soundChannels = block.ch_layout.nb_channels;
    // nb_samples counts per channel, so stereo sound does not double the total.
    decoded.soundFrames += block.nb_samples;
  };
  av::PacketHandle packet(av_packet_alloc());
  while (demuxer.read(*packet)) {
    // Whatever is not a picture packet goes to the sound decoder, which relies on the file holding
    // just these two streams.
    if (packet->stream_index == demuxer.pictureStream()->index) {
      picture.decode(packet.get(), takePicture);
    } else {
      sound.decode(packet.get(), takeSound);
    }
    // The same packet is filled again by the next read, so its data is released first.
    av_packet_unref(packet.get());
  }
  // A null packet drains the frames a decoder still holds back; without it the last ones would be
  // missing from the counts.
  picture.decode(nullptr, takePicture);
  sound.decode(nullptr, takeSound);
  return decoded;
}

TEST(IntroVideosTest, ThreeSecondsOfMpeg1PicturesAndMp2SoundInProgramStreams) {
  const test::TempFolder folder;
  std::vector<std::string> written;
  ASSERT_EQ(kit::writeIntroVideos(folder.path(), written), "");
  EXPECT_EQ(written, (std::vector<std::string>{"QLMkp.dat", "QLMkp2.dat", "QLMkp3.dat"}));
  for (const std::string& name : written) {
    SCOPED_TRACE(name);
    const std::string bytes = test::readWholeFile(folder.path() / name);
    // An MPEG-1 pack header: its start code, then '0010' in the next byte's top bits.
    ASSERT_GT(bytes.size(), 5u);
    // The length is given because the text begins with zero bytes, which would otherwise end it at
    // once.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\x01\xBA", 4));
    // An MPEG-2 pack header has the bits 01 on top here instead, so a byte of 0x44 would give 0x40
    // and fail.
    EXPECT_EQ(static_cast<uint8_t>(bytes[4]) & 0xF0, 0x20);
    const DecodedVideo video = decode(folder.path() / name);
    EXPECT_EQ(video.picture, AV_CODEC_ID_MPEG1VIDEO);
    EXPECT_EQ(video.sound, AV_CODEC_ID_MP2);
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    // Three seconds at 25 pictures per second.
    EXPECT_EQ(video.pictures, 75);
    EXPECT_EQ(video.soundRate, 44100);
    EXPECT_EQ(video.soundChannels, 2);
    // Three seconds, rounded up to whole blocks of 1,152.
    EXPECT_GE(video.soundFrames, 3 * 44100);
    // 132,300 frames need 115 blocks, which hold 132,480; the bound of 134,604 leaves room for one
    // block more, but not two.
    EXPECT_LT(video.soundFrames, 3 * 44100 + 2 * 1152);
  }
}

TEST(IntroVideosTest, TheSameBytesEveryTimeAndEachVideoItsOwn) {
  const std::vector<uint8_t> first = kit::encodeIntroVideo(0);
  // Two failed encodings would both be empty and pass as equal.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(kit::encodeIntroVideo(0), first);
  EXPECT_NE(kit::encodeIntroVideo(1), first);
  EXPECT_NE(kit::encodeIntroVideo(2), kit::encodeIntroVideo(1));
}

}  // namespace
}  // namespace vostrel
