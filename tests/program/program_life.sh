#!/bin/sh
# The program, its editor and its demo as a person runs them, each on an X
# server of the test's own: asked to end (SIGTERM) or losing the display, a
# program ends within 2 s and leaves the saved games and the options whole; a
# start without a display fails in words and leaves no process and no lock.
#
#   program_life.sh CASE PROGRAM EDITOR DEMO KIT [END_MS [KIT_FOLDER]]
#
# END_MS (2000 unless given) is the time a program has to end: a build under
# the sanitizers frees its memory several times slower and is given more.
# KIT_FOLDER is the kit's game folder the build wrote for the tests: each case
# plays on a copy of it, which takes a moment where the kit takes seconds to
# draw it (as it does when the folder is not there).
# Status 77 (skipped) without Xvfb, xdotool or flock.
set -u
if [ $# -lt 5 ] || [ $# -gt 7 ]; then
  echo "usage: program_life.sh CASE PROGRAM EDITOR DEMO KIT [END_MS [KIT_FOLDER]]" >&2
  exit 2
fi
end_ms=${6:-2000}
kit_folder=${7:-}
case_name=$1
# The programs run in the game folder: their paths must hold from there.
absolute() { (cd "$(dirname "$1")" && echo "$(pwd)/$(basename "$1")"); }
program=$(absolute "$2")
editor=$(absolute "$3")
demo=$(absolute "$4")
kit=$(absolute "$5")
for tool in Xvfb xdotool flock; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "program_life: $tool is missing; skipped"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
started=""
cleanup() {
  for pid in $started $xvfb_pid; do kill -9 "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($case_name): $*" >&2
  for log in "$work"/*.log; do
    [ -f "$log" ] || continue
    echo "--- $log" >&2
    cat "$log" >&2
  done
  exit 1
}

# The program finds its display as a player's does; sound needs no device.
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$XDG_CONFIG_HOME"
lock=$XDG_RUNTIME_DIR/TEVMutex.lock
game=$work/game
# The kit's stamp, which it writes last, marks the build's folder whole.
if [ -n "$kit_folder" ] && [ -f "$kit_folder/kit.stamp" ]; then
  cp -R "$kit_folder" "$game" || fail "the kit's folder $kit_folder was not copied"
else
  "$kit" game-folder "$game" >/dev/null || fail "the kit made no game folder"
fi
"$kit" registry >/dev/null || fail "the kit wrote no registry"
# No splash unless a case asks for it.
: >"$game/Marker_Two"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# An ended child stays a zombie until the shell collects it: ended all the
# same once its last thread has gone too, and with it what it held open.
running() {
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)
  [ -n "$state" ] || return 1
  [ "$state" != Z ] || [ "$(ls "/proc/$1/task" 2>/dev/null | wc -l)" -gt 1 ]
}

# Starts an X server on a free display of its own; DISPLAY names it. The
# server keeps its screen's picture in a file ($work/Xvfb_screen0), which the
# waits below read to see what the program has drawn.
start_display() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$work" 3>"$work/display" >"$work/xvfb.out" 2>&1 &
  xvfb_pid=$!
  tries=0
  until [ -s "$work/display" ] && xdotool getmouselocation >/dev/null 2>&1 </dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Xvfb did not start: $(cat "$work/xvfb.out")"
    export DISPLAY=":$(tr -d '\n' <"$work/display")"
    sleep 0.1
  done
  bare_screen=$(screen_sum)
}

# A sum of every pixel the screen shows now.
screen_sum() { cksum <"$work/Xvfb_screen0" | cut -d' ' -f1; }

# Waits until the screen shows another picture than the one whose sum is $1
# and then holds still for a second: what the program was drawing is drawn.
# Fails, saying $2, when that takes over 60 s, or when the program ends.
await_drawn() {
  tries=0
  shown=$(screen_sum)
  still=0
  while [ "$shown" = "$1" ] || [ "$still" -lt 10 ]; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "$2"
    running "$pid" || fail "ended by itself"
    sleep 0.1
    now=$(screen_sum)
    if [ "$now" = "$shown" ]; then still=$((still + 1)); else still=0; shown=$now; fi
  done
}

# The processes that $1 started, and theirs.
descendants() {
  for child in $(ps -o pid= --ppid "$1"); do
    echo "$child"
    descendants "$child"
  done
}

# Ends the X server, as a log-out or a lost remote display does.
end_display() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

# start NAME COMMAND...: runs the command in the game folder; its pid in $pid.
start() {
  name=$1
  shift
  (cd "$game" && exec "$@") >"$work/$name.log" 2>&1 &
  pid=$!
  started="$started $pid"
}

# Waits for a shown window whose title is $1 (a pattern): true once there.
await_window() {
  tries=0
  until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || return 1
    sleep 0.1
  done
}

# Waits for the main window and for its first screen to be drawn.
await_screen() {
  await_window '^Vostrel$' || fail "no window after 60 s"
  await_drawn "$bare_screen" "the window drew nothing within 60 s"
}

# Waits until the screen shows another picture than the one whose sum is $1,
# whether or not it then holds still; fails, saying $2, after 60 s.
await_changed() {
  tries=0
  until [ "$(screen_sum)" != "$1" ]; do
    tries=$((tries + 1))
    [ "$tries" -le 600 ] || fail "$2"
    running "$pid" || fail "ended by itself"
    sleep 0.1
  done
}

# Presses at ($1, $2), the button held a tenth of a second as a hand holds
# it; the screen's sum before the press in $before. The pointer goes there
# first and what it changes (its own picture, a row lit under it) is let
# settle, so that only the press's change counts.
press() {
  xdotool mousemove "$1" "$2"
  await_drawn "" "the screen did not settle under the pointer within 60 s"
  before=$(screen_sum)
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# Clicks at ($1, $2) and waits for what the click opens to be drawn.
click() {
  press "$1" "$2"
  await_drawn "$before" "the click at $1, $2 changed nothing within 60 s"
}

# The editor's start menu enters the demo's folder, whose battle "Edit
# Battle" opens on the editor's hub.
open_the_editors_hub() {
  click 180 432 # the start menu's row "Brenndorf"
  click 1105 531
}

# ends_within PID MS WHAT: fails unless the process ends within MS ms.
ends_within() {
  since=$(now_ms)
  while running "$1" && [ $(($(now_ms) - since)) -le "$2" ]; do sleep 0.05; done
  took=$(($(now_ms) - since))
  ! running "$1" || fail "$3: still running after $took ms"
  [ "$took" -le "$2" ] || fail "$3: ended only after $took ms"
  echo "$3: ended after $took ms"
}

# The saved games as they stand: the program may save more while it runs,
# and rewrite the options, but only whole.
files_now() {
  (cd "$game" && find . -path './Save*' -type f | sort)
}

# No file was left half-written: the options end as a whole file does, each
# saved game is still there, and no temporary file stands beside them.
check_files_whole() {
  files_now >"$work/after"
  lost=$(comm -23 "$work/before" "$work/after")
  [ -z "$lost" ] || fail "saved games lost: $lost"
  tail -n 1 "$game/options.txt" | grep -q "^TheEndOfFile" || fail "options.txt ends early"
  leftover=$(find "$game" -name '.vostrel-*.tmp')
  [ -z "$leftover" ] || fail "half-written files left: $leftover"
}

check_lock_free() {
  flock -n "$lock" true 2>/dev/null || [ ! -e "$lock" ] || fail "the one-copy lock is still held"
}

# SIGTERM: the program ends in time, its files whole.
terminate() {
  files_now >"$work/before"
  kill -TERM "$pid"
  ends_within "$pid" "$end_ms" "SIGTERM"
  check_files_whole
  check_lock_free
}

lose_display() {
  end_display
  ends_within "$pid" "$end_ms" "display lost"
  check_lock_free
}

# A start that reaches no display fails as every start failure does, and
# says that the window could not be made on the display it names.
check_no_display_failure() {
  check_start_failure "$1"
  grep -qF "error code 5012 (the main window cannot be created on display \"$DISPLAY\")" "$work/$1.log" ||
    fail "the failure does not name the display $DISPLAY"
}

# A start that fails as every start failure does.
check_start_failure() {
  ends_within "$pid" 20000 "start without a display"
  wait "$pid"
  status=$?
  [ "$status" -eq 1 ] || fail "ended with status $status, not 1"
  grep -q "Start-up failed at step" "$work/$1.log" || fail "no start failure on standard error"
  check_lock_free
  if [ -n "$xvfb_pid" ]; then
    ! xdotool search --name '^Vostrel$' >/dev/null 2>&1 || fail "a window was opened"
  fi
}

# A display number that no server holds, far above those that servers
# choosing their own number (as the other cases' do) take first.
free_display() {
  number=$((400 + $$ % 500))
  while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
  export DISPLAY=":$number"
}

# await_box NAME TEXT: waits for the box of the program $pid, started as
# NAME, which said TEXT on standard error too. The box is shown by processes
# of the program's own: their pids in $box_processes.
await_box() {
  tries=0
  until [ -n "$(descendants "$pid")" ] && sleep 1; do
    tries=$((tries + 1))
    running "$pid" || { echo "no message box can be shown on this X server (its fonts?): skipped"; exit 77; }
    [ "$tries" -le 300 ] || fail "no box"
    sleep 0.1
  done
  grep -q "$2" "$work/$1.log" || fail "no \"$2\" on standard error"
  box_processes=$(descendants "$pid")
}

# A first copy on the title, a second started beside it: the second is
# refused in a box of its own processes, which SIGTERM ends with it, and the
# first plays on until it is asked to end.
refuse_second_copy() {
  start_display
  start first "$program"
  first=$pid
  await_screen
  start second "$program"
  await_box second "A Previous Instance Of Vostrel Already Exists"
  kill -TERM "$pid"
  ends_within "$pid" "$end_ms" "SIGTERM to the refused copy"
  sleep 0.2
  for process in $box_processes; do
    ! running "$process" || fail "the refusal's box process $process is still running"
  done
  running "$first" || fail "the first copy ended too"
  pid=$first
  terminate
}

case $case_name in
  display-lost-title)
    start_display
    start program "$program"
    await_screen
    lose_display
    ;;
  display-lost-map)
    start_display
    start demo "$demo" "$game"
    await_screen
    click 1139 301 # the turn start's "Start Turn"
    lose_display
    ;;
  display-lost-editor)
    start_display
    start editor "$editor" "$game"
    await_screen
    open_the_editors_hub
    lose_display
    ;;
  sigterm-splash)
    rm "$game/Marker_Two"
    start_display
    start program "$program"
    await_window '^ $' || fail "no splash"
    terminate
    ! xdotool search --onlyvisible --name '^Vostrel$' >/dev/null 2>&1 || fail "the title opened"
    ;;
  sigterm-title)
    start_display
    start program "$program"
    await_screen
    terminate
    ;;
  sigterm-map)
    start_display
    start demo "$demo" "$game"
    await_screen
    click 1139 301
    terminate
    ;;
  sigterm-computer-turn)
    start_display
    start demo "$demo" --computer both "$game"
    await_screen
    # The computer's turn moves and fights on the screen until it ends: the
    # end is asked for while it goes on, not once the screen stands.
    press 1139 301
    await_changed "$before" "the computer's turn did not start within 60 s"
    terminate
    ;;
  sigterm-editor)
    start_display
    start editor "$editor" "$game"
    await_screen
    open_the_editors_hub
    terminate
    ;;
  sigterm-refusal)
    refuse_second_copy
    ;;
  refusal-without-runtime-folder)
    # A session whose runtime folder is not there: the one-copy lock is kept
    # in the configuration folder, and a second copy is refused all the same.
    export XDG_RUNTIME_DIR="$work/run-missing"
    lock=$XDG_CONFIG_HOME/vostrel/TEVMutex.lock
    refuse_second_copy
    [ -f "$lock" ] || fail "no lock in the configuration folder"
    [ ! -e "$XDG_RUNTIME_DIR" ] || fail "the missing runtime folder was made"
    ;;

  failure-box-killed)
    # A start that fails once it holds the one-copy lock (a picture archive
    # is missing) shows its box from a child; the program killed outright,
    # the box goes with it and leaves the lock, and the next start runs.
    mv "$game/Picts.qvr" "$work/Picts.qvr"
    start_display
    start failed "$program"
    await_box failed "Start-up failed at step 11"
    kill -KILL "$pid"
    for process in $box_processes; do ends_within "$process" "$end_ms" "the box of a killed program"; done
    check_lock_free
    mv "$work/Picts.qvr" "$game/Picts.qvr"
    start program "$program"
    await_screen
    terminate
    ;;
  no-display)
    free_display
    start program "$program"
    check_no_display_failure program
    ;;
  no-display-windowed)
    # The marker asks for a window on the desktop: without a desktop the
    # window is what fails, not the desktop's depth.
    : >"$game/TEV_window"
    free_display
    start program "$program"
    check_no_display_failure program
    ;;
  late-display)
    free_display
    start program "$program"
    sleep 6
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.out" 2>&1 &
    xvfb_pid=$!
    check_start_failure program
    ;;
  *)
    echo "program_life: no case $case_name" >&2
    exit 2
    ;;
esac
echo "$case_name: passed"
