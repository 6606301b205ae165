# The real program in a real window: keys and the mouse get a new player through the tutorial.
source "$(dirname "$0")/common.sh"

Xvfb -displayfd 3 -screen 0 960x540x24 3>display.txt 2>/dev/null &
until [[ -s display.txt ]]; do sleep 0.1; done
export DISPLAY=":$(cat display.txt)" ALSOFT_DRIVERS=null

"$build/turnkey" --data-dir data --size 960x540 2>errors.txt &
game=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name Turnkey) || fail "no window opened: $(cat errors.txt)"

# stored <key>: its value, or 0.
stored() {
    jq ".$1 // 0" data/Keys.json 2>/dev/null || echo 0
}

# repeat_until <key> <value> <action>: as a person would, it tries again until the game has answered.
repeat_until() {
    for ((deadline = SECONDS + 300; SECONDS < deadline; )); do
        [[ $(stored "$1") != "$2" ]] || return 0
        kill -0 $game || fail "the game ended: $(cat errors.txt)"
        xdotool windowfocus "$window"
        $3
    done
    fail "$1 never became $2"
}

walk_and_look() {
    for key in w s; do xdotool keydown $key sleep 0.8 keyup $key; done
    for _ in {1..40}; do xdotool mousemove_relative 4 0 sleep 0.04; done
}

repeat_until Tutorial 1 walk_and_look

kill -TERM $game
wait $game || fail "the game did not quit cleanly: $(cat errors.txt)"
! grep '^error' errors.txt || fail "the game logged an error"
