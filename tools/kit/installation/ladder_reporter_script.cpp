#include "kit/installation/ladder_reporter_script.h"

namespace vostrel::kit {

namespace {

// The query holds the password's digest: it reaches curl through a pipe, for
// any user may read a program's arguments. curl gives up before the game
// stops waiting, after 10 seconds, so that the game is told why.
constexpr std::string_view kLadderReporterScript = R"(#!/bin/sh
# Vostrel's ladder reporter: the game starts it as
#   PBEMReporter PAGE
# with the report's query on its standard input, and reads the first line it
# prints: the page's own answer 0 to 7, 8 when the page is missing, 98
# without a page, 99 without a query, else the Windows Internet error code
# that stands for what went wrong.
if [ $# -ne 1 ]; then
  echo 98
  exit 0
fi
case "$1" in
  http://* | https://*) ;;
  *) echo 98; exit 0 ;;
esac
query=$(cat)
if [ -z "$query" ]; then
  echo 99
  exit 0
fi
reply=$(printf '%s' "$query" |
  curl --silent --get --data-binary @- --connect-timeout 5 --max-time 8 --write-out '\n%{http_code}' "$1")
case $? in
  0) ;;
  3) echo 12005; exit 0 ;;
  6) echo 12007; exit 0 ;;
  7) echo 12029; exit 0 ;;
  28) echo 12002; exit 0 ;;
  *) echo 12004; exit 0 ;;
esac
status=$(printf '%s\n' "$reply" | tail -n 1)
answer=$(printf '%s\n' "$reply" | head -n 1 | tr -d ' \t\r')
if [ "$status" = 404 ]; then
  echo 8
  exit 0
fi
case "$answer" in
  [0-8]) echo "$answer" ;;
  *) echo 12152 ;;
esac
)";

}  // namespace

std::string ladderReporterScriptText() { return std::string(kLadderReporterScript); }

}  // namespace vostrel::kit
