/*
 * Fetches the version file over FTP with libcurl and replaces the local copy only after a complete
 * transfer. downloadVersionFile builds the address and the session, sets the options, and lets the
 * write callback gather the bytes in memory; the file is written last, so a broken transfer never
 * touches the old copy. Each failure goes through failVersionDownload, which records one of three
 * texts according to the stage that failed.
 */
#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/update/update_check.h"
#include "platform/files/whole_file.h"

namespace vostrel {
namespace {

constexpr const char* kUpdateAgentName = "MerovFTP";
// Both limits are in seconds, and the second covers the whole transfer, connecting included. They
// are long because curl_easy_setopt is variadic and reads these options as long.
constexpr long kUpdateConnectSeconds = 10;
constexpr long kUpdateWholeCheckSeconds = 30;

constexpr std::string_view kUpdateOpenFailedText = "Could Not Open Internet Connection";
constexpr std::string_view kUpdateConnectFailedText = "Could Not Connect To QLM FTP Server";
constexpr std::string_view kUpdateDownloadFailedText = "Could Not Download Version File";

using CurlUpdateSession = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlVersionFileAddress = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Returns false in every case, so a caller can record the failure and leave in one statement.
bool failVersionDownload(UpdateCheck& check, std::string_view text) {
  check.failed = 1;
  check.errorText = text;
  return false;
}

// Keeps the file's bytes; a server that sends more than the limit (whatever
// size it announced) has the transfer ended.
size_t keepVersionFileBytes(char* data, size_t size, size_t count, void* bytes) {
  auto& kept = *static_cast<std::vector<uint8_t>*>(bytes);
  const size_t length = size * count;
  // The kept bytes never exceed the limit, so the subtraction cannot wrap. With 60,000 of 65,536
  // bytes kept, a piece of 6,000 is more than the 5,536 left; returning 0 instead of its length
  // makes libcurl end the transfer with a write error.
  if (length > kMaxVersionFileBytes - kept.size()) return 0;
  kept.insert(kept.end(), data, data + length);
  return length;
}

// The version file's address on the server; none for a host that names no
// server.
CurlVersionFileAddress versionFileAddress(const FtpLogin& login) {
  CurlVersionFileAddress address(curl_url(), &curl_url_cleanup);
  if (!address || login.host.empty()) return CurlVersionFileAddress(nullptr, &curl_url_cleanup);
  const std::string port = std::to_string(login.port);
  const std::string path = "/" + std::string(kVersionFileName);
  // The parts are set one by one, so libcurl checks each and nothing in the host setting can spill
  // into the path. CURLU_URLENCODE is needed for the path because the file name contains spaces.
  if (curl_url_set(address.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
      curl_url_set(address.get(), CURLUPART_HOST, login.host.c_str(), 0) != CURLUE_OK ||
      curl_url_set(address.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK ||
      curl_url_set(address.get(), CURLUPART_PATH, path.c_str(), CURLU_URLENCODE) != CURLUE_OK) {
    return CurlVersionFileAddress(nullptr, &curl_url_cleanup);
  }
  return address;
}

// A direct binary transfer, no proxy, over FTP alone.
bool setVersionFileTransfer(CURL* session, CURLU* address, const FtpLogin& login, std::vector<uint8_t>& bytes) {
  // The chain stops at the first option refused. libcurl copies the strings but keeps only
  // pointers to the address and the byte vector, so both must outlive the transfer. The empty
  // proxy string also overrides proxies set in environment variables.
  return curl_easy_setopt(session, CURLOPT_CURLU, address) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_PROTOCOLS_STR, "ftp") == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_PROXY, "") == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_USERAGENT, kUpdateAgentName) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_USERNAME, login.user.c_str()) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_PASSWORD, login.password.c_str()) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_CONNECTTIMEOUT, kUpdateConnectSeconds) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_TIMEOUT, kUpdateWholeCheckSeconds) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxVersionFileBytes)) ==
             CURLE_OK &&
         // Other threads run beside the check: no signals for the timeouts.
         curl_easy_setopt(session, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_WRITEFUNCTION, &keepVersionFileBytes) == CURLE_OK &&
         curl_easy_setopt(session, CURLOPT_WRITEDATA, &bytes) == CURLE_OK;
}

// The server that cannot be reached or refuses the login fails the
// connection; everything after it fails the download.
std::string_view versionTransferFailureText(CURLcode code) {
  // A file over the size limit ends in the default case, as its transfer had already reached the
  // server.
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED: return kUpdateConnectFailedText;
    default: return kUpdateDownloadFailedText;
  }
}

}  // namespace

bool downloadVersionFile(UpdateCheck& check, const FtpLogin& login) {
  // The address goes after the session that reads it.
  const CurlVersionFileAddress address = versionFileAddress(login);
  const CurlUpdateSession session(curl_easy_init(), &curl_easy_cleanup);
  if (!session) return failVersionDownload(check, kUpdateOpenFailedText);
  // An address can be absent because the host is empty or libcurl rejected a part of it; either is
  // reported as a failed connection, without any network access.
  if (!address) return failVersionDownload(check, kUpdateConnectFailedText);
  std::vector<uint8_t> bytes;
  if (!setVersionFileTransfer(session.get(), address.get(), login, bytes)) {
    return failVersionDownload(check, kUpdateOpenFailedText);
  }
  // Blocks the calling thread until the transfer ends or a time limit strikes, calling
  // keepVersionFileBytes for the data that arrives.
  const CURLcode result = curl_easy_perform(session.get());
  // Whatever arrived before the error is dropped with the vector.
  if (result != CURLE_OK) return failVersionDownload(check, versionTransferFailureText(result));
  const std::optional<std::string> path = versionFilePath();
  // A copy that cannot be stored counts as a failed download, so readVersionFile is not run on an
  // older file by checkForUpdate.
  if (!path || !platform::writeWholeFile(*path, bytes)) {
    return failVersionDownload(check, kUpdateDownloadFailedText);
  }
  return true;
}

}  // namespace vostrel
