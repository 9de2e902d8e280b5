/*
 * Turns the code a ladder report ended with into a text that names it. Codes and texts stand
 * together in one constant table, and ladderReplyText finds the row by binary search, with one
 * fixed text for a code the table lacks. The codes have gaps (8 to 98, 102 to 12001, 12033 to
 * 12036), so a code cannot serve as an index. A new row must go in at its place by code: out of
 * order, the search could miss it or its neighbours.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "net/ladder/ladder_reporter.h"

namespace vostrel {

namespace {

// One row of the table. Both members are plain constants, so the whole table can be built at
// compile time.
struct LadderReply {
  // The search key: rows ascend by it and no code occurs twice, so at most one row answers.
  int code;
  // Views a string literal, which lives as long as the program, so the row owns no characters.
  std::string_view text;
};

// The page's answers, the reporter's own, ours, and the Internet errors the
// reporter passes on by their Windows names, in the order of their codes.
constexpr std::array kLadderReplies = {
    LadderReply{0, "Success"},
    LadderReply{1, "Username/Password Blank"},
    LadderReply{2, "MYSQL User Login Error"},
    LadderReply{3, "Couldnt Find Forums Database"},
    LadderReply{4, "Couldnt Find User In Forums Database"},
    LadderReply{5, "Password Incorrect"},
    LadderReply{6, "Couldnt Find PBEM Reporter Table"},
    LadderReply{7, "Error Inserting Data Into PBEM Reporter Table"},
    LadderReply{8, "Could Not Find php Page"},
    LadderReply{98, "No Command Line For Process"},
    LadderReply{99, "No Space Delimited File / Command Sent To Process"},
    LadderReply{100, "Could Not Start Reporter Process"},
    LadderReply{101, "No Response From Web Server"},
    LadderReply{102, "Couldnt Create String From GameID"},
    LadderReply{12001, "ERROR_INTERNET_OUT_OF_HANDLES"},
    LadderReply{12002, "ERROR_INTERNET_TIMEOUT"},
    LadderReply{12003, "ERROR_INTERNET_EXTENDED_ERROR"},
    LadderReply{12004, "ERROR_INTERNET_INTERNAL_ERROR"},
    LadderReply{12005, "ERROR_INTERNET_INVALID_URL"},
    LadderReply{12006, "ERROR_INTERNET_UNRECOGNIZED_SCHEME"},
    LadderReply{12007, "ERROR_INTERNET_NAME_NOT_RESOLVED"},
    LadderReply{12008, "ERROR_INTERNET_PROTOCOL_NOT_FOUND"},
    LadderReply{12009, "ERROR_INTERNET_INVALID_OPTION"},
    LadderReply{12010, "ERROR_INTERNET_BAD_OPTION_LENGTH"},
    LadderReply{12011, "ERROR_INTERNET_OPTION_NOT_SETTABLE"},
    LadderReply{12012, "ERROR_INTERNET_SHUTDOWN"},
    LadderReply{12013, "ERROR_INTERNET_INCORRECT_USER_NAME"},
    LadderReply{12014, "ERROR_INTERNET_INCORRECT_PASSWORD"},
    LadderReply{12015, "ERROR_INTERNET_LOGIN_FAILURE"},
    LadderReply{12016, "ERROR_INTERNET_INVALID_OPERATION"},
    LadderReply{12017, "ERROR_INTERNET_OPERATION_CANCELLED"},
    LadderReply{12018, "ERROR_INTERNET_INCORRECT_HANDLE_TYPE"},
    LadderReply{12019, "ERROR_INTERNET_INCORRECT_HANDLE_STATE"},
    LadderReply{12020, "ERROR_INTERNET_NOT_PROXY_REQUEST"},
    LadderReply{12021, "ERROR_INTERNET_REGISTRY_VALUE_NOT_FOUND"},
    LadderReply{12022, "ERROR_INTERNET_BAD_REGISTRY_PARAMETER"},
    LadderReply{12023, "ERROR_INTERNET_NO_DIRECT_ACCESS"},
    LadderReply{12024, "ERROR_INTERNET_NO_CONTEXT"},
    LadderReply{12025, "ERROR_INTERNET_NO_CALLBACK"},
    LadderReply{12026, "ERROR_INTERNET_REQUEST_PENDING"},
    LadderReply{12027, "ERROR_INTERNET_INCORRECT_FORMAT"},
    LadderReply{12028, "ERROR_INTERNET_ITEM_NOT_FOUND"},
    LadderReply{12029, "ERROR_INTERNET_CANNOT_CONNECT"},
    LadderReply{12030, "ERROR_INTERNET_CONNECTION_ABORTED"},
    LadderReply{12031, "ERROR_INTERNET_CONNECTION_RESET"},
    LadderReply{12032, "ERROR_INTERNET_FORCE_RETRY"},
    LadderReply{12033, "ERROR_INTERNET_INVALID_PROXY_REQUEST"},
    LadderReply{12036, "ERROR_INTERNET_HANDLE_EXISTS"},
    LadderReply{12037, "ERROR_INTERNET_SEC_CERT_DATE_INVALID"},
    LadderReply{12038, "ERROR_INTERNET_SEC_CERT_CN_INVALID"},
    LadderReply{12039, "ERROR_INTERNET_HTTP_TO_HTTPS_ON_REDIR"},
    LadderReply{12040, "ERROR_INTERNET_HTTPS_TO_HTTP_ON_REDIR"},
    LadderReply{12041, "ERROR_INTERNET_MIXED_SECURITY"},
    LadderReply{12042, "ERROR_INTERNET_CHG_POST_IS_NON_SECURE"},
    LadderReply{12043, "ERROR_INTERNET_POST_IS_NON_SECURE"},
    LadderReply{12110, "ERROR_FTP_TRANSFER_IN_PROGRESS"},
    LadderReply{12111, "ERROR_FTP_DROPPED"},
    LadderReply{12130, "ERROR_GOPHER_PROTOCOL_ERROR"},
    LadderReply{12131, "ERROR_GOPHER_NOT_FILE"},
    LadderReply{12132, "ERROR_GOPHER_DATA_ERROR"},
    LadderReply{12133, "ERROR_GOPHER_END_OF_DATA"},
    LadderReply{12134, "ERROR_GOPHER_INVALID_LOCATOR"},
    LadderReply{12135, "ERROR_GOPHER_INCORRECT_LOCATOR_TYPE"},
    LadderReply{12136, "ERROR_GOPHER_NOT_GOPHER_PLUS"},
    LadderReply{12137, "ERROR_GOPHER_ATTRIBUTE_NOT_FOUND"},
    LadderReply{12138, "ERROR_GOPHER_UNKNOWN_LOCATOR"},
    LadderReply{12150, "ERROR_HTTP_HEADER_NOT_FOUND"},
    LadderReply{12151, "ERROR_HTTP_DOWNLEVEL_SERVER"},
    LadderReply{12152, "ERROR_HTTP_INVALID_SERVER_RESPONSE"},
    LadderReply{12153, "ERROR_HTTP_INVALID_HEADER"},
    LadderReply{12154, "ERROR_HTTP_INVALID_QUERY_REQUEST"},
    LadderReply{12155, "ERROR_HTTP_HEADER_ALREADY_EXISTS"},
    LadderReply{12156, "ERROR_HTTP_REDIRECT_FAILED"},
};

// Also the answer to -1, which runLadderReporter gives when no attempt is asked for, since no row
// has a negative code.
constexpr std::string_view kLadderReplyUnknown = "Error Code Not Recognised!";

}  // namespace

std::string ladderReplyText(int code) {
  // Stops at the first row whose code is not below the wanted one: for 101 that is its own row,
  // for 50 the row of 98, for 12034 the row of 12036, and for 12157 the end of the table.
  const auto* reply = std::lower_bound(kLadderReplies.begin(), kLadderReplies.end(), code,
                                       [](const LadderReply& entry, int wanted) { return entry.code < wanted; });
  // The end is tested first, as there is no row to read there. The row found may belong to a
  // higher code, as 98 does for 50, so its text counts only when the codes are equal. The chosen
  // view is copied into a string the caller owns.
  return std::string(reply != kLadderReplies.end() && reply->code == code ? reply->text : kLadderReplyUnknown);
}

}  // namespace vostrel
