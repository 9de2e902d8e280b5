#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vostrel::test {

// What the stand-in FTP server serves and whom it lets in.
struct FtpStandInSetup {
  std::string user = "qlm";
  std::string password = "qemx";
  // Files of the login folder by name, with their contents.
  std::map<std::string, std::string> files;
  // False: SIZE is answered as not implemented, so the client learns a
  // file's size only from the transfer itself.
  bool answersSize = true;
};

// A small FTP server on a free loopback port, serving one client at a time
// from a thread of its own: the greeting, USER, PASS, PWD, EPSV, TYPE, SIZE,
// RETR and QUIT; any other command is answered 502, and every command but
// USER, PASS and QUIT 530 before the login. The data connection is passive
// (EPSV) only.
class FtpStandIn {
public:
  explicit FtpStandIn(FtpStandInSetup setup);
  ~FtpStandIn();
  FtpStandIn(const FtpStandIn&) = delete;
  FtpStandIn& operator=(const FtpStandIn&) = delete;

  uint16_t port() const { return port_; }
  // The command lines received so far, without their line ends.
  std::vector<std::string> commands() const;

private:
  void serve();
  void serveClient(int control);

  const FtpStandInSetup setup_;
  int listener_ = -1;
  int wake_ = -1;
  uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
  std::thread thread_;
};

// A loopback port that nothing listens on (it was free a moment ago).
uint16_t unusedLoopbackPort();

}  // namespace vostrel::test
