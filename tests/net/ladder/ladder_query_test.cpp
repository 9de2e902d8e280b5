/*
 * Checks the text of the query sent to the ladder and the address of the page it goes to. Each
 * test starts from one complete request and changes only the fields it is about.
 */
#include "net/ladder/ladder_query.h"

#include <gtest/gtest.h>

#include <string>

namespace vostrel {
namespace {

LadderReportRequest axisTurnTwelve() {
  LadderReportRequest request;
  request.userName = "Mo Kai Ng";
  request.passwordDigest = "5eb65d433a752f20d1da4eb86c784c8a";
  // The first three groups are stored low byte first, so EF BE AD DE is written as "deadbeef" and
  // 0D F0 as "f00d"; the last eight bytes keep their order.
  request.gameId = {0xEF, 0xBE, 0xAD, 0xDE, 0x0D, 0xF0, 0xAD, 0x0B, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
  request.turn = 12;
  request.sideIsAllied = false;
  request.dataId = "Axis Score";
  request.data = "A&B";
  return request;
}

TEST(LadderQuery, CarriesEveryPieceInItsPlace) {
  EXPECT_EQ(ladderQueryText(axisTurnTwelve()),
            "name=Mo%20Kai%20Ng&pass=5eb65d433a752f20d1da4eb86c784c8a&gameid=deadbeef-f00d-0bad-0102-030405060708"
            "&turn=12&sideisallied=0&dataid=Axis%20Score&data=A%26B");
}

TEST(LadderQuery, TheTurnIsHeldWithinItsRange) {
  const struct {
    int32_t turn;
    const char* text;
  } cases[] = {
      {-5, "&turn=0&"}, {0, "&turn=0&"}, {32700, "&turn=32700&"}, {32767, "&turn=32700&"}, {40000, "&turn=32700&"}};
  for (const auto& test : cases) {
    LadderReportRequest request = axisTurnTwelve();
    request.turn = test.turn;
    // The closing "&" in the expected text keeps a longer number, such as 327000, from matching
    // "&turn=32700".
    EXPECT_NE(ladderQueryText(request).find(test.text), std::string::npos) << test.turn;
  }
}

// The data texts are cut to 23 characters first, so the sent value may be
// longer than that.
TEST(LadderQuery, DataIsCutBeforeItIsEncoded) {
  LadderReportRequest request = axisTurnTwelve();
  request.sideIsAllied = true;
  // The first 23 characters are "Allied Score After Turn"; encoding its three spaces then makes
  // 29.
  request.dataId = "Allied Score After Turn 12";
  request.data = "Operation Citadel North Flank!";
  const std::string query = ladderQueryText(request);
  EXPECT_NE(query.find("&sideisallied=1&dataid=Allied%20Score%20After%20Turn&data=Operation%20Citadel%20North"),
            std::string::npos);
  // The search above would also match if " Flank!" still followed, so the end of the query is
  // checked too.
  EXPECT_TRUE(query.ends_with("&data=Operation%20Citadel%20North")) << query;
}

// Nothing a player types can add a field to the query or end it.
TEST(LadderQuery, EncodingKeepsOnlyUnreservedCharacters) {
  // Encoding works byte by byte, so the two UTF-8 bytes of one accented letter become two escapes.
  // The text with a NUL is built with its length, since otherwise it would end at "x".
  const struct {
    std::string text;
    const char* encoded;
  } cases[] = {
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b&c=d+e%f", "a%20b%26c%3Dd%2Be%25f"},
      {"/?#[]@!$'()*,;", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
      {"\xC3\xA9\n\t", "%C3%A9%0A%09"},
      {std::string("x\0y", 3), "x%00y"},
      {"", ""},
  };
  for (const auto& test : cases) EXPECT_EQ(percentEncoded(test.text), test.encoded);
}

TEST(LadderQuery, ThePageStandsOnTheHost) {
  // The host is put in unchanged, so a port given with it stays in the address.
  EXPECT_EQ(ladderPageAddress("ladder.example.org"), "http://ladder.example.org/forums/ladder/vantrellpbemreport.php");
  EXPECT_EQ(ladderPageAddress("192.0.2.7:8080"), "http://192.0.2.7:8080/forums/ladder/vantrellpbemreport.php");
}

}  // namespace
}  // namespace vostrel
