/*
 * Builds the two texts a ladder report needs: the page's address from a host, and the query from a
 * request. The request's texts and the game's GUID go through percentEncoded, so a "&" or "="
 * inside a name cannot end its value or start another.
 */
#include "net/ladder/ladder_query.h"

#include <algorithm>

#include "platform/process/random_guid.h"

namespace vostrel {

namespace {

constexpr int kLadderLastTurn = 32700;
constexpr size_t kLadderDataLength = 23;
constexpr std::string_view kLadderPagePath = "/forums/ladder/vantrellpbemreport.php";
constexpr std::string_view kUpperHexDigits = "0123456789ABCDEF";

bool keptInQuery(unsigned char byte) {
  return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
         byte == '.' || byte == '_' || byte == '~';
}

// Cut before encoding, so the sent value may be longer than the page's field.
std::string encodedData(const std::string& text) {
  // The cut counts bytes; a shorter text is taken whole.
  return percentEncoded(std::string_view(text).substr(0, kLadderDataLength));
}

}  // namespace

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  for (const char character : text) {
    // Where char is signed, a byte above 0x7F would be negative, and the shift below would index
    // outside the digits.
    const auto byte = static_cast<unsigned char>(character);
    if (keptInQuery(byte)) {
      encoded += character;
    } else {
      encoded += '%';
      // High half first: a blank, 0x20, becomes "%20".
      encoded += kUpperHexDigits[byte >> 4];
      encoded += kUpperHexDigits[byte & 0x0F];
    }
  }
  return encoded;
}

std::string ladderQueryText(const LadderReportRequest& request) {
  const int turn = std::clamp(request.turn, 0, kLadderLastTurn);
  return "name=" + percentEncoded(request.userName) + "&pass=" + percentEncoded(request.passwordDigest) +
         "&gameid=" + percentEncoded(platform::guidText(request.gameId)) + "&turn=" + std::to_string(turn) +
         "&sideisallied=" + (request.sideIsAllied ? "1" : "0") + "&dataid=" + encodedData(request.dataId) +
         "&data=" + encodedData(request.data);
}

std::string ladderPageAddress(std::string_view host) {
  return "http://" + std::string(host) + std::string(kLadderPagePath);
}

}  // namespace vostrel
