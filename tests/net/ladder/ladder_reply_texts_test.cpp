/*
 * Checks the text for each reply code in one table, from the page's own answers and the reporter's
 * failures to the Internet error codes, along with the shared text for codes that have none.
 */
#include <gtest/gtest.h>

#include "net/ladder/ladder_reporter.h"

namespace vostrel {
namespace {

// Each group of codes at its edges, and the gaps beside them.
TEST(LadderReplyTexts, EachCodeHasItsText) {
  // The low codes are listed in full from 0 to 8 and from 98 to 102, while the groups above 12000
  // appear mostly by their first and last codes. A group widened by one code would show: 12033 has
  // its own text, but 12034 and 12035 must give the shared one before 12036 starts the next group.
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, "Success"},
      {1, "Username/Password Blank"},
      {2, "MYSQL User Login Error"},
      {3, "Couldnt Find Forums Database"},
      {4, "Couldnt Find User In Forums Database"},
      {5, "Password Incorrect"},
      {6, "Couldnt Find PBEM Reporter Table"},
      {7, "Error Inserting Data Into PBEM Reporter Table"},
      {8, "Could Not Find php Page"},
      {98, "No Command Line For Process"},
      {99, "No Space Delimited File / Command Sent To Process"},
      {100, "Could Not Start Reporter Process"},
      {101, "No Response From Web Server"},
      {102, "Couldnt Create String From GameID"},
      {12001, "ERROR_INTERNET_OUT_OF_HANDLES"},
      {12002, "ERROR_INTERNET_TIMEOUT"},
      {12007, "ERROR_INTERNET_NAME_NOT_RESOLVED"},
      {12029, "ERROR_INTERNET_CANNOT_CONNECT"},
      {12033, "ERROR_INTERNET_INVALID_PROXY_REQUEST"},
      {12036, "ERROR_INTERNET_HANDLE_EXISTS"},
      {12043, "ERROR_INTERNET_POST_IS_NON_SECURE"},
      {12110, "ERROR_FTP_TRANSFER_IN_PROGRESS"},
      {12111, "ERROR_FTP_DROPPED"},
      {12130, "ERROR_GOPHER_PROTOCOL_ERROR"},
      {12138, "ERROR_GOPHER_UNKNOWN_LOCATOR"},
      {12150, "ERROR_HTTP_HEADER_NOT_FOUND"},
      {12152, "ERROR_HTTP_INVALID_SERVER_RESPONSE"},
      {12156, "ERROR_HTTP_REDIRECT_FAILED"},
      {-1, "Error Code Not Recognised!"},
      {9, "Error Code Not Recognised!"},
      {97, "Error Code Not Recognised!"},
      {103, "Error Code Not Recognised!"},
      {12000, "Error Code Not Recognised!"},
      {12034, "Error Code Not Recognised!"},
      {12035, "Error Code Not Recognised!"},
      {12044, "Error Code Not Recognised!"},
      {12112, "Error Code Not Recognised!"},
      {12129, "Error Code Not Recognised!"},
      {12139, "Error Code Not Recognised!"},
      {12157, "Error Code Not Recognised!"},
  };
  // The code is printed on failure because many rows expect the same text, which would not tell
  // them apart.
  for (const auto& test : cases) EXPECT_EQ(ladderReplyText(test.code), test.text) << test.code;
}

}  // namespace
}  // namespace vostrel
