/*
 * Runs the text readers of an archive set over small entries, once stored plain and once
 * scrambled, and expects the same results from both. openText puts a text into a new archive and
 * opens a stream on it; readAll then calls one reader until it reports the end and collects the
 * results as strings. The adapters allocating and into give the two reader signatures one common
 * shape, so a single table of cases serves four line readers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/files/archive_fixture.h"
#include "gfx/archives/archive_set.h"

using namespace vostrel;

namespace {

// Every reader is run on plain and on scrambled entries.
class ArchiveReadersTest : public test::ArchiveTest, public ::testing::WithParamInterface<uint8_t> {
protected:
  // A text entry holding `text`, open on a stream.
  int32_t openText(const std::string& text, int32_t kind = kTextEntryKind) {
    // Frees the slot and the streams of the previous archive. The line test alone opens 28
    // archives, seven texts by four readers, which is more than the 16 ordinary slots. The result
    // is ignored because the first call has no archive to close.
    set_.closeArchive(archive_);
    archive_ = "Text" + std::to_string(archivesMade_++) + ".qvr";
    makeArchive(archive_, {{.fileName = "t.txt", .bytes = text, .kind = kind, .scrambledFlag = GetParam()}});
    EXPECT_EQ(set_.openArchive(archive_, 0), 0);
    return set_.openArchiveEntry(archive_, "t.txt");
  }

  // Runs a reader until it reports the end; each result as its bytes, or the code in angle brackets.
  std::vector<std::string> readAll(const std::string& text,
                                   const std::function<int32_t(int32_t stream, std::string& bytes)>& reader) {
    const int32_t stream = openText(text);
    std::vector<std::string> results;
    // The limit stops a reader that never advances; its list then differs from the expected one
    // instead of the test hanging.
    for (int i = 0; i < 10; ++i) {
      std::string bytes;
      const int32_t got = reader(stream, bytes);
      if (got < 0) {
        // The end shows up as "<-2>", so a list of results also proves where reading stopped.
        results.push_back("<" + std::to_string(got) + ">");
        EXPECT_EQ(set_.getArchiveError(), kArchiveErrorPastEnd);
        break;
      }
      // Ties the returned count to the bytes delivered; an empty line gives 0, which is a result
      // and not the end.
      EXPECT_EQ(static_cast<size_t>(got), bytes.size());
      results.push_back(bytes);
    }
    return results;
  }

  // Name of the archive opened last, kept so that the next openText can close it.
  std::string archive_;
  int archivesMade_ = 0;
};

// Wraps a reader that sizes the vector itself. The set is captured by reference and must outlive
// the returned function.
std::function<int32_t(int32_t, std::string&)> allocating(PictureArchiveSet& set,
                                                         int32_t (PictureArchiveSet::*reader)(int32_t,
                                                                                              std::vector<uint8_t>&)) {
  return [&set, reader](int32_t stream, std::string& bytes) {
    // Starts with a byte in it, so a reader that appends or leaves the vector alone on an empty
    // line is noticed.
    std::vector<uint8_t> line{'?'};
    const int32_t got = (set.*reader)(stream, line);
    if (got >= 0) bytes = test::asText(line);
    return got;
  };
}

// Wraps a reader that fills a caller's buffer. The default of 64 bytes is longer than the lines in
// the split cases, so nothing is cut unless a test passes a smaller length.
std::function<int32_t(int32_t, std::string&)> into(PictureArchiveSet& set,
                                                   int32_t (PictureArchiveSet::*reader)(int32_t, std::span<uint8_t>),
                                                   size_t bufferLength = 64) {
  return [&set, reader, bufferLength](int32_t stream, std::string& bytes) {
    // 0xEE differs from zero, so bytes the reader left untouched show up in the check of the rest.
    std::vector<uint8_t> buffer(bufferLength, 0xEE);
    const int32_t got = (set.*reader)(stream, buffer);
    if (got >= 0) {
      bytes = test::asText(buffer).substr(0, static_cast<size_t>(got));
      // The rest of the caller's buffer was zeroed.
      EXPECT_TRUE(std::all_of(buffer.begin() + got, buffer.end(), [](uint8_t b) { return b == 0; }));
    }
    return got;
  };
}

using Lines = std::vector<std::string>;

TEST_P(ArchiveReadersTest, LineReadersSplitAtCrLf) {
  struct Case {
    std::string text;
    Lines withoutEnd;
    Lines withEnd;
  };
  const std::vector<Case> cases = {
      {"ab\r\ncd", {"ab", "cd", "<-2>"}, {"ab\r\n", "cd", "<-2>"}},
      // A CR LF forming the entry's last two bytes stays with its line.
      {"ab\r\ncd\r\n", {"ab", "cd\r\n", "<-2>"}, {"ab\r\n", "cd\r\n", "<-2>"}},
      {"x", {"x", "<-2>"}, {"x", "<-2>"}},
      {"a\r\n\r\nb", {"a", "", "b", "<-2>"}, {"a\r\n", "\r\n", "b", "<-2>"}},
      {"a\rb\nc\r\nd", {"a\rb\nc", "d", "<-2>"}, {"a\rb\nc\r\n", "d", "<-2>"}},
      {"\r\n", {"\r\n", "<-2>"}, {"\r\n", "<-2>"}},
      {"", {"<-2>"}, {"<-2>"}},
  };
  // readAll opens the text anew for each reader, so each one starts at the first byte. A lone CR
  // or LF does not split: "a\rb\nc\r\nd" gives two lines, not four.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(readAll(c.text, allocating(set_, &PictureArchiveSet::readArchiveLine)), c.withoutEnd);
    EXPECT_EQ(readAll(c.text, into(set_, &PictureArchiveSet::readArchiveLineInto)), c.withoutEnd);
    EXPECT_EQ(readAll(c.text, allocating(set_, &PictureArchiveSet::readArchiveLineWithEnd)), c.withEnd);
    EXPECT_EQ(readAll(c.text, into(set_, &PictureArchiveSet::readArchiveLineWithEndInto)), c.withEnd);
  }
}

TEST_P(ArchiveReadersTest, LinesLongerThanTheBufferAreCut) {
  // The reader that drops the line end moves two bytes past the part it read,
  // which here lands on the CR LF: an empty line follows.
  EXPECT_EQ(readAll("abcdef\r\ngh", into(set_, &PictureArchiveSet::readArchiveLineInto, 4)),
            (Lines{"abcd", "", "gh", "<-2>"}));
  // This reader moves on by just the bytes it returned: four for "abcd", then "ef\r\n" from
  // position 4. The reader above goes to position 6 instead, so "ef" never appears in its results.
  EXPECT_EQ(readAll("abcdef\r\ngh", into(set_, &PictureArchiveSet::readArchiveLineWithEndInto, 4)),
            (Lines{"abcd", "ef\r\n", "gh", "<-2>"}));
}

TEST_P(ArchiveReadersTest, SkipReturnsEachLineWithItsEnd) {
  const int32_t stream = openText("ab\r\n\r\ncde");
  EXPECT_EQ(set_.skipArchiveLine(stream), 4);
  // An empty line still counts its two end bytes, so 0 is not returned for it.
  EXPECT_EQ(set_.skipArchiveLine(stream), 2);
  std::vector<uint8_t> line;
  EXPECT_EQ(set_.readArchiveLine(stream, line), 3);
  EXPECT_EQ(test::asText(line), "cde");
  EXPECT_EQ(set_.skipArchiveLine(stream), kArchiveErrorPastEnd);
}

TEST_P(ArchiveReadersTest, WholeTextComesFromTheFirstByteWhereverTheStreamStood) {
  const std::string text = "first\r\nsecond";
  const int32_t stream = openText(text);
  // The position is counted in the archive file: the single record ends at 560 and the text is 13
  // bytes long.
  ASSERT_EQ(set_.seekArchiveStream(stream, 0, kSeekBackFromEntryEnd), 560 + 13);
  std::vector<uint8_t> whole;
  EXPECT_EQ(set_.readArchiveText(stream, whole), 13);
  EXPECT_EQ(test::asText(whole), text);

  std::vector<uint8_t> buffer(8, 0xEE);
  // A short buffer gets the start of the text, and the next call begins at the first byte again
  // instead of going on from byte 8.
  EXPECT_EQ(set_.readArchiveTextInto(stream, buffer), 8);
  EXPECT_EQ(test::asText(buffer), "first\r\ns");
  std::vector<uint8_t> wide(20, 0xEE);
  EXPECT_EQ(set_.readArchiveTextInto(stream, wide), 13);
  EXPECT_EQ(test::asText(wide), text + std::string(7, '\0'));
}

TEST_P(ArchiveReadersTest, ReadersRefuseOtherKindsAndClosedStreams) {
  const int32_t picture = openText("ab\r\n", 0);
  struct Case {
    int32_t stream;
    int32_t error;
  };
  // Both cases return the same value, so only the last error tells an entry of another kind from a
  // stream that is not open.
  for (const Case c : {Case{picture, kArchiveErrorShortRead}, Case{picture + 1, kArchiveErrorNoSuchEntry}}) {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> buffer(8);
    const std::vector<std::function<int32_t()>> readers = {
        [&] { return set_.readArchiveLine(c.stream, bytes); },
        [&] { return set_.readArchiveLineInto(c.stream, buffer); },
        [&] { return set_.readArchiveLineWithEnd(c.stream, bytes); },
        [&] { return set_.readArchiveLineWithEndInto(c.stream, buffer); },
        [&] { return set_.readArchiveText(c.stream, bytes); },
        [&] { return set_.readArchiveTextInto(c.stream, buffer); },
        [&] { return set_.skipArchiveLine(c.stream); },
    };
    for (size_t i = 0; i < readers.size(); ++i) {
      EXPECT_EQ(readers[i](), kArchiveErrorPastEnd) << "reader " << i;
      EXPECT_EQ(set_.getArchiveError(), c.error) << "reader " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PlainAndScrambled, ArchiveReadersTest, ::testing::Values(uint8_t{0}, uint8_t{1}),
                         [](const ::testing::TestParamInfo<uint8_t>& info) {
                           // The text becomes part of the test's name, where GoogleTest allows
                           // only letters, digits and underscores.
                           return info.param ? "Scrambled" : "Plain";
                         });

}  // namespace
