/*
 * Hands out a shell script, kept as one raw string, for others to write to disk. The script reads
 * its options in pairs, stops with status 2 on an unknown option or a missing file, splits the
 * recipients at commas and then replaces itself with the mail program.
 */
#include "kit/installation/email_sender_script.h"

namespace vostrel::kit {

namespace {

// Every text is quoted where it is used, so nothing in a game name, an
// address or a scenario name is split, expanded or run.
constexpr std::string_view kEmailSenderScript = R"(#!/bin/sh
# Vostrel's e-mail sender: the game starts it when a turn leaves, as
#   EmailSender -f FILE -e TO -s SUBJECT -m MESSAGE
# and it opens the desktop's mail program on a new mail with FILE attached.
file=
to=
subject=
message=
while [ $# -ge 2 ]; do
  case "$1" in
    -f) file=$2 ;;
    -e) to=$2 ;;
    -s) subject=$2 ;;
    -m) message=$2 ;;
    *) echo "EmailSender: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
if [ $# -ne 0 ] || [ -z "$file" ]; then
  echo "usage: EmailSender -f FILE -e TO -s SUBJECT -m MESSAGE" >&2
  exit 2
fi
# TO is one address or several joined by ", ". Each goes to the mail program
# as a recipient, which it encodes, never as a bare argument: a bare one that
# reads as a mail link could attach files or add recipients of its own.
set --
rest=$to
while [ -n "$rest" ]; do
  case "$rest" in
    *,*) address=${rest%%,*}; rest=${rest#*,} ;;
    *) address=$rest; rest= ;;
  esac
  while [ "${address# }" != "$address" ]; do address=${address# }; done
  while [ "${address% }" != "$address" ]; do address=${address% }; done
  if [ -n "$address" ]; then set -- "$@" --to "$address"; fi
done
exec xdg-email --attach "$file" --subject "$subject" --body "$message" "$@"
)";

}  // namespace

// The literal begins right after its opening parenthesis, so "#!" are the first two bytes, which
// the system needs to find the interpreter. In the script a TO of "A, ,B" becomes --to A --to B:
// spaces around an entry go and an empty one is dropped.
std::string emailSenderScriptText() { return std::string(kEmailSenderScript); }

}  // namespace vostrel::kit
