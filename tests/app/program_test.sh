#!/usr/bin/env bash
# Tests the real program from outside.
#   program_test.sh PROGRAM command_line
#   xvfb-run program_test.sh PROGRAM window
set -euo pipefail

program=$1
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$folder"' EXIT
cd "$folder"
export XDG_DATA_HOME=$folder/data SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
  echo "FAILED: $*"
  [[ ! -f log ]] || cat log
  exit 1
}

# expect_output STATUS TEXT ARGUMENT...
expect_output() {
  local status=0
  output=$("$program" "${@:3}" 2>&1) || status=$?
  [[ $status == "$1" && $output == *"$2"* ]] || fail "yumblet ${*:3} ended with $status and said: $output"
}

expect_one_line() {
  expect_output "$@"
  [[ $output != *$'\n'* ]] || fail "yumblet ${*:3} said more than one line: $output"
}

command_line() {
  unset DISPLAY
  touch file
  expect_output 0 --data-dir --help
  expect_one_line 0 "Yumblet " --version
  expect_one_line 2 --sideways --sideways
  expect_one_line 2 --notification --notification soon
  expect_one_line 2 yumblet:// https://www.example.com
  expect_one_line 1 profile --profile ../other
  expect_one_line 1 "Cannot write to" --data-dir file/saves
  expect_one_line 1 wss:// --cloud wss://me:secret@cloud.example.com
  [[ $output != *secret* ]] || fail "the password was shown"
  expect_one_line 1 display
}

has_saved() { [[ -n $(find data/yumblet -name playerData.sav) ]]; }

window() {
  # A stray click on the privacy policy must not start a browser.
  mkdir bin
  ln -s "$(type -P true)" bin/xdg-open
  PATH=$folder/bin:$PATH "$program" >log 2>&1 &
  game=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Yumblet$') || fail "no window opened"
  eval "$(xdotool getwindowgeometry --shell "$window")"

  expect_one_line 0 "already running" --notification 2
  ! has_saved || fail "the game saved without consent"

  # The consent button is somewhere on the lower half of the middle line, once the boot has got there.
  for ((click = 0; click < 400; ++click)); do
    has_saved && break
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * (85 - click % 10 * 4) / 100)) click 1
    sleep 0.2
  done
  has_saved || fail "no click reached the consent button"

  # As when the machine sleeps. Only the development build's console shows that the clock catches up.
  local catch_ups
  catch_ups=$(grep -c "PREV TIME" log) || true
  kill -STOP "$game" && sleep 6 && kill -CONT "$game"
  for ((look = 0; look < 100 && $(grep -c "PREV TIME" log) == catch_ups; ++look)); do sleep 0.2; done
  ((look < 100)) || ! grep -q "SERVER TIME" log || fail "the clock did not catch up after a sleep"

  kill -TERM "$game"
  wait "$game" || fail "the game did not quit cleanly"
  game=
}

"$2"
