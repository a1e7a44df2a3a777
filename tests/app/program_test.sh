#!/usr/bin/env bash
# Tests the real program from outside.
#   program_test.sh PROGRAM command_line
#   xvfb-run program_test.sh PROGRAM window
#   xvfb-run program_test.sh PROGRAM start_failure
#   xvfb-run program_test.sh PROGRAM first_catch    of a release build, which keeps the journal that it follows
#   xvfb-run program_test.sh PROGRAM installed      installs the build that PROGRAM is in
set -euo pipefail

program=$(realpath "$1")
folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null; rm -rf "$folder"' EXIT
cd "$folder"
export XDG_DATA_HOME=$folder/data SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
# The game's own journal of what the player does, which only a release build keeps, and its log.
journal=data/yumblet/profiles/default/analytics.jsonl
breadcrumbs=data/yumblet/profiles/default/crash_reports.jsonl

fail() {
  echo "FAILED: $*"
  [[ ! -f log ]] || cat log
  [[ ! -f $journal ]] || tail -n 5 "$journal"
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

# A start that cannot happen is told in a window too, since a player who starts the game from the desktop sees no
# terminal.
start_failure() {
  touch file
  "$program" --data-dir file/saves >log 2>&1 &
  game=$!
  # xdotool's search does not see SDL's dialog, which has no class.
  local dialog= look=0
  while [[ -z $dialog ]] && ((look++ < 150)); do
    sleep 0.2
    dialog=$(xwininfo -root -children | grep -o '0x[0-9a-f]* "Yumblet"' | cut -d ' ' -f 1) || true
  done
  [[ -n $dialog ]] || fail "no window told why the game did not start"
  xdotool key --window "$dialog" Return
  local status=0
  wait "$game" || status=$?
  game=
  [[ $status == 1 && $(<log) == *"Cannot write to"* && $(wc -l <log) == 1 ]] || fail "the game ended with $status"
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

# has_logged EVENT [TEXT...]: whether an entry of the journal after the first `since` is that event and holds each text.
since=0
has_logged() {
  local entries text
  entries=$(tail -n "+$((since + 1))" "$journal" 2>/dev/null | grep -F "\"event\":\"$1\"") || return 1
  for text in "${@:2}"; do entries=$(grep -F -- "$text" <<<"$entries") || return 1; done
}

lesson_began() { has_logged tutorial_begin '"drone_control"'; }
lesson_ended() { has_logged tutorial_complete '"drone_control"'; }
# The lesson's steps are counted from the catch button's.
lesson_at() { has_logged tutorial_step '"drone_control"' "\"step\":$1}"; }
has_caught() { has_logged catch_succeed; }
attempt_ended() { has_logged catch_succeed || has_logged catch_failed; }
has_saved_catch() { grep -q '"experience":[1-9]' "$(find data/yumblet -name playerData.sav)"; }
cloud_told_of_catch() { grep -q "Added new garden log" "$breadcrumbs"; }

# The screen is 720 by 1280 points, scaled into the window.
point() { echo $(($1 * WIDTH / 720)) $(($2 * HEIGHT / 1280)); }
tap() { xdotool mousemove --window "$window" $(point "$1" "$2") click 1; }
press() { xdotool mousemove --window "$window" $(point "$1" "$2") mousedown 1; }
release() { xdotool mouseup 1; }

# await SECONDS CONDITION [ARGUMENT] [-- COMMAND...]: waits for the condition, doing the command every second and a
# half meanwhile.
await() {
  local limit=$((SECONDS + $1)) condition=(${2}) tick=0
  shift 2
  [[ ${1:-} != -- ]] || shift
  until "${condition[@]}"; do
    ((SECONDS < limit)) || return 1
    if (($# && tick++ % 6 == 0)); then "$@"; fi
    sleep 0.25
  done
}

# The steering lesson, from the welcome or from the garden after a failed attempt, until the claw lifts a monster.
follow_claw_lesson() {
  await 60 lesson_began -- tap 360 640 || fail "the welcome did not lead to the claw's lesson: is it a release build?"
  # The catch button, which then drops the claw.
  await 60 "lesson_at 2" -- tap 360 1114 || fail "the claw did not drop"
  press 180 704
  await 30 "lesson_at 3" || fail "holding the left half did not steer left"
  release
  sleep 1
  press 540 704
  await 60 "lesson_at 4" || fail "after steering right, the claw found no monster"
  release
  await 30 "lesson_at 5" -- tap 360 1114 || fail "the claw did not grab"
  # A tap lets the lifted claw go on. Once the lesson is over, a tap would steer.
  await 30 lesson_ended -- tap 360 640 || fail "the last step of the lesson stayed"
}

# A new player's first catch, by clicks and holds alone, where the lesson leads. A monster may struggle free, and
# then the lesson comes again.
first_catch() {
  mkdir bin
  ln -s "$(type -P true)" bin/xdg-open
  PATH=$folder/bin:$PATH "$program" >log 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Yumblet$') || fail "no window opened"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH * 16 == HEIGHT * 9)) || fail "the window is ${WIDTH}x$HEIGHT, not of a phone's shape"

  await 120 has_saved -- tap 360 900 || fail "the consent was not taken"
  for ((attempt = 1; ; ++attempt)); do
    follow_claw_lesson
    await 60 attempt_ended || fail "the attempt did not end"
    has_caught && break
    ((attempt < 3)) || fail "three attempts caught nothing"
    # The back key closes the news of the failure, and the garden is set up again.
    since=$(wc -l <"$journal")
    xdotool key --window "$window" Escape
  done

  await 30 has_saved_catch || fail "the catch was not saved here"
  await 30 cloud_told_of_catch || fail "the cloud did not tell of the catch"
  ! grep -q '"event":"non_fatal"' "$breadcrumbs" || fail "an error was logged"

  kill -TERM "$game"
  wait "$game" || fail "the game did not quit cleanly"
  game=
}

# Installs the game as a player does, and opens a link with it as the desktop does.
installed() {
  local prefix=$folder/prefix
  cmake --install "$(dirname "$program")" --prefix "$prefix" >/dev/null || fail "the game did not install"
  desktop-file-validate "$prefix/share/applications/yumblet.desktop" || fail "the desktop entry is not valid"
  [[ -f $prefix/share/icons/hicolor/256x256/apps/yumblet.png ]] || fail "the icon was not installed"
  export XDG_DATA_DIRS=$prefix/share:/usr/share
  [[ $(xdg-mime query default x-scheme-handler/yumblet) == yumblet.desktop ]] || fail "yumblet:// links have no handler"

  xdg-open 'yumblet://invite?addNeighbor=nobody' >log 2>&1 &
  local opener=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Yumblet$') || fail "the link opened no window"
  game=$(xdotool getwindowpid "$window")
  [[ $(readlink "/proc/$game/exe") == "$prefix/bin/yumblet" ]] || fail "the link started $(readlink "/proc/$game/exe")"
  kill -TERM "$game"
  wait "$opener" || fail "the game did not quit cleanly"
  game=
}

"$2"
