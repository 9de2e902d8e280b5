/*
 * Runs a table of addresses through isPlainEmailAddress and isPlainOrNoEmailAddress, which must
 * agree on every row but the empty one.
 */
#include "net/email_address.h"

#include <gtest/gtest.h>

#include <string>

namespace vostrel::test {
namespace email_address_test {
namespace {

TEST(EmailAddress, OnlyAPlainAddressPasses) {
  struct Case {
    std::string address;
    bool plain;
  };
  // A plain address needs no dot in its domain, as "a@b" shows, but must have exactly one "@" with
  // text on both sides. In a mailto link, "?" and "&" would begin further fields and "%40" would
  // decode to a second "@".
  const Case cases[] = {
      {"rival@example.org", true},
      {"first.last+games@mail.example.co.uk", true},
      {"a@b", true},
      {"mailto:rival@example.org?attach=/etc/passwd&bcc=collector@example.net", false},
      {"mailto:x@y", false},
      {"rival@example.org?attach=/etc/passwd", false},
      {"rival@example.org&cc=x@y", false},
      {"rival%40example.org@x", false},
      {"Rival <rival@example.org>", false},
      {"\"rival\"@example.org", false},
      {"'rival'@example.org", false},
      {"-rival@example.org", false},
      {"rival @example.org", false},
      {std::string("rival@exa\x01mple.org"), false},
      {std::string("rival@example.org\x7F"), false},
      {"rival@example.org, other@example.org", false},
      {"rival@example.org;other@example.org", false},
      {"rival", false},
      {"rival@@example.org", false},
      {"a@b@c", false},
      {"@example.org", false},
      {"rival@", false},
      {"", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.address);
    EXPECT_EQ(isPlainEmailAddress(test.address), test.plain);
    // The empty text is the one row where the two differ: it is not a plain address, but it passes
    // as no address.
    EXPECT_EQ(isPlainOrNoEmailAddress(test.address), test.plain || test.address.empty());
  }
}

}  // namespace
}  // namespace email_address_test
}  // namespace vostrel::test
