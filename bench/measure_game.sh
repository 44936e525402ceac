#!/usr/bin/env bash
# Starts the real game under its own X server (Xvfb) and prints what a player's machine pays
# for it: time to the first window, time until the main menu takes a new player's name, and
# the CPU share and memory of the untouched main menu, the untouched board of each game (free
# play's level 1, its first tip showing), the island map and the game paused behind another
# window. Then it measures the peer games installed on the machine (the desktop's match-3 and
# same-game games: swell-foop, gweled, kdiamond, klickety; any missing one is skipped) resting
# at their first screen under the same X server, and prints Palmora's figures as ratios to theirs.
#
#   bench/measure_game.sh [game folder] [display number]
#
# The game folder holds palmora and Data.pak (default: build/game). Environment settings pass
# through to the game, so the same script measures e.g. PALMORA_RENDERER=accelerated or
# SDL_RENDER_DRIVER=software. SAMPLE_SECONDS (default 10) is the length of each CPU sample.
# Needs Xvfb, xdotool and xlogo (Debian: xvfb xdotool x11-apps). CPU figures are the game
# process's own (user + system time); the X server's share is printed beside it.
# SHOTS=<folder> saves a screenshot of each measured screen there (needs ImageMagick's import).
# PEERS="a b" names the peer games to look for; PEERS="" measures Palmora alone.
# SCREEN=WxH (default 800x600) sizes the X server's screen; the game opens full screen on it and
# clicks are placed in its picture, so SCREEN=1920x1080 measures the finer art.
# The game gets a settings folder and an instance lock of its own, so other copies may run.
set -euo pipefail
PATH="$PATH:/usr/games"  # where Debian installs the peers

GAME_DIR=$(cd "${1:-build/game}" && pwd)
DISPLAY_NUM=${2:-99}
SAMPLE_SECONDS=${SAMPLE_SECONDS:-10}
SCREEN=${SCREEN:-800x600}
SCREEN_W=${SCREEN%x*} SCREEN_H=${SCREEN#*x}
# The game's 4:3 picture on that screen: as large as fits, centred.
UNIT=$(( SCREEN_W / 4 < SCREEN_H / 3 ? SCREEN_W / 4 : SCREEN_H / 3 ))
BOX_W=$((4 * UNIT)) BOX_H=$((3 * UNIT))
BOX_X=$(((SCREEN_W - BOX_W) / 2)) BOX_Y=$(((SCREEN_H - BOX_H) / 2))
export DISPLAY=":$DISPLAY_NUM"

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
LOGO_PID=""

cleanup() {
  [ -z "$GAME_PID" ] || kill -KILL "$GAME_PID" 2>/dev/null || true
  for pid in $LOGO_PID $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }

fail() {
  echo "measure_game: $*" >&2
  exit 1
}

# user + system clock ticks of a process so far
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

rss_mib() { awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# Prints "<game %> <X server %>": CPU shares over SAMPLE_SECONDS.
cpu_share() {
  local hz g0 x0 t0 g1 x1 t1
  hz=$(getconf CLK_TCK)
  g0=$(cpu_ticks "$GAME_PID") x0=$(cpu_ticks "$XVFB_PID") t0=$(now_ms)
  sleep "$SAMPLE_SECONDS"
  g1=$(cpu_ticks "$GAME_PID") x1=$(cpu_ticks "$XVFB_PID") t1=$(now_ms)
  awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) -v hz="$hz" \
    'BEGIN {printf "%.1f %.1f", 100000 * g / hz / t, 100000 * x / hz / t}'
}

# The figures measured so far, one "name|CPU %|X server %|MiB" line each, Palmora's and the peers'.
OURS=()
THEIRS=()

measure() {  # name
  local share
  [ -z "${SHOTS:-}" ] || import -window root "$SHOTS/${1// /_}.png"
  share=$(cpu_share)
  MEASURED="$1|${share% *}|${share#* }|$(rss_mib "$GAME_PID")"
  printf '%-24s CPU %5s%% of a core (X server %s%%)   memory %s MiB\n' "$1" \
    "${share% *}" "${share#* }" "$(rss_mib "$GAME_PID")"
}

report() {  # name
  measure "$1"
  OURS+=("$MEASURED")
}

start_xvfb() {
  ! xdotool getmouselocation >/dev/null 2>&1 || fail "display $DISPLAY is in use; name another"
  Xvfb "$DISPLAY" -screen 0 "${SCREEN}x24" -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    xdotool getmouselocation >/dev/null 2>&1 && return
    sleep 0.05
  done
  fail "Xvfb did not start on $DISPLAY"
}

start_game() {
  (cd "$GAME_DIR" && exec env APPDATA="$WORK/appdata" XDG_RUNTIME_DIR="$WORK" ./palmora) >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

stop_game() {
  kill -KILL "$GAME_PID" 2>/dev/null || true  # SIGTERM would only ask to quit
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=""
}

click() {  # x y in the game's 800 x 600, placed on the middle of that pixel on the screen
  xdotool mousemove $((BOX_X + (2 * $1 + 1) * BOX_W / 1600)) $((BOX_Y + (2 * $2 + 1) * BOX_H / 1200)) click 1
}

# Whether the game's window shows within 20 s (false too when the game ended).
window_shows() {
  for _ in $(seq 2000); do
    xdotool search --onlyvisible --pid "$GAME_PID" >/dev/null 2>&1 && return
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.01
  done
  return 1
}

# Starts the game and waits for its window. Now and then a start under the bare X server
# shows no window at all (older builds too); such a start is made once more.
launch() {
  start_game
  window_shows && return
  # Right after a large game was killed, the X server may still refuse the next one a moment.
  echo "(no game window: started again) $(grep -v ALSA "$WORK/game.log" | tail -1)"
  stop_game
  sleep 2
  start_game
  window_shows || fail "no game window: $(cat "$WORK/game.log")"
}

[ -x "$GAME_DIR/palmora" ] && [ -f "$GAME_DIR/Data.pak" ] || fail "no game in $GAME_DIR"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xlogo >/dev/null ||
  fail "needs Xvfb, xdotool and xlogo (apt-get install xvfb xdotool x11-apps)"
start_xvfb

# First run, clicked through as fast as a player can: logos skipped, the intro's click, a name
# typed and accepted. The menu is interactive once the new player's profile is saved (the file
# exists, empty, from start-up on; it gets content when the name is accepted).
t0=$(now_ms)
launch
t_window=$(now_ms)
profile="$WORK/appdata/Palmora/Profile.ini"
until [ -s "$profile" ]; do
  [ $(($(now_ms) - t0)) -lt 30000 ] || fail "no new player after 30 s"
  click 400 300
  xdotool type --delay 0 B
  click 475 377  # OK under the name
  click 337 318  # Relaxed
  sleep 0.05
done
t_menu=$(now_ms)
# The pace table comes once the name is taken; a click made before it shows would leave it up.
sleep 2
click 337 318  # Relaxed
sleep 1
echo "first window after      $((t_window - t0)) ms"
echo "menu takes a name after $((t_menu - t0)) ms (clicking through as fast as possible)"
stop_game

# Opens free play's level 1 of the game whose picture lies at x, as the player from the first
# run. A new player's board shows its first tip, which points at a random group or swap, so the
# tip stays: its box moves from run to run.
open_board() {  # x
  launch
  sleep 8
  click 400 300  # intro: the menu table
  sleep 1
  click 415 252  # Free Play
  sleep 1.5
  click "$1" 510
  sleep 0.5
  click 715 540  # Play
  sleep 5
}

# Second run with that player: the untouched menu, then a match3 board, then paused.
launch
sleep 8  # the logos end on their own; the menu shows its intro
report "untouched main menu"
click 400 300  # intro: the menu table
sleep 1
click 415 252  # Free Play
sleep 1.5
click 715 540  # Play: match3 level 1
sleep 5
report "untouched match3 board"
xlogo -geometry 100x100+0+0 &
LOGO_PID=$!
sleep 1
timeout 10 xdotool search --sync --onlyvisible --class xlogo windowfocus --sync >/dev/null 2>&1 ||
  fail "could not take the focus away from the game"
sleep 1
report "paused (focus lost)"
kill "$LOGO_PID" 2>/dev/null || true
LOGO_PID=""
stop_game

open_board 398
report "untouched collapse board"
stop_game
open_board 558
report "untouched puzzle board"
stop_game

# The adventure from the menu's Start: the intro comic clicked through to the island map,
# which shows its first tip.
launch
sleep 8
click 400 300  # intro: the menu table
sleep 1
click 415 186  # Start
sleep 3
for _ in $(seq 12); do  # the comic's pages; spare clicks land on the tip's text
  click 400 300
  sleep 1
done
sleep 3
report "untouched island map"
stop_game

# The peers, each started afresh (settings of its own) and left resting at its first screen.
# They get a silent sound device (some end without one) and, where there is one to start, a
# message bus of their own (the KDE games need it); the figures are the game process's own.
peer_pid() {  # command
  for _ in $(seq 500); do
    pgrep -n -x "$1" && return
    sleep 0.01
  done
  return 1
}

measure_peer() {  # command
  local home="$WORK/peer-$1" bus=()
  mkdir -p "$home"
  echo 'pcm.!default { type null }' >"$home/.asoundrc"
  ! command -v dbus-run-session >/dev/null || bus=(dbus-run-session --)
  (exec "${bus[@]}" env HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$WORK" GSETTINGS_BACKEND=memory \
    NO_AT_BRIDGE=1 "$1") >"$WORK/$1.log" 2>&1 &
  local launcher=$!
  GAME_PID=$(peer_pid "$1") || GAME_PID=""
  for _ in $(seq 2000); do
    [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null || break
    if xdotool search --onlyvisible --pid "$GAME_PID" >/dev/null 2>&1; then
      sleep "${PEER_SETTLE:-8}"
      measure "$1"
      THEIRS+=("$MEASURED")
      stop_game
      kill "$launcher" 2>/dev/null || true
      return
    fi
    sleep 0.01
  done
  echo "$1: showed no window, skipped ($(tail -n 1 "$WORK/$1.log"))"
  stop_game
  kill "$launcher" 2>/dev/null || true
}

for peer in ${PEERS-swell-foop gweled kdiamond klickety}; do
  if command -v "$peer" >/dev/null; then
    measure_peer "$peer"
  else
    echo "$peer: not installed, skipped"
  fi
done

# Palmora's CPU share and memory as multiples of each peer's. A share below the sample's
# resolution (0.1%) is taken as 0.1%.
if [ ${#THEIRS[@]} -gt 0 ]; then
  echo
  echo "Palmora against the peers (CPU share ratio, memory ratio):"
  for ours in "${OURS[@]}"; do
    IFS='|' read -r name cpu _ mem <<<"$ours"
    line=$(printf '%-24s' "$name")
    for theirs in "${THEIRS[@]}"; do
      IFS='|' read -r peer pcpu _ pmem <<<"$theirs"
      line+=$(awk -v c="$cpu" -v pc="$pcpu" -v m="$mem" -v pm="$pmem" -v p="$peer" \
        'BEGIN {if (pc < 0.1) pc = 0.1; printf "  %s %.1fx %.1fx", p, c / pc, m / pm}')
    done
    echo "$line"
  done
fi
