# killed-at-every-write.sh <build folder> <minutes> [<stride>]: a game of that many minutes is killed right after each of
# its writes in turn (every <stride>th), and so is a minute more of it, and each time the next start plays on with all
# that had been saved.
source "$(dirname "$0")/common.sh"

minutes=$2
stride=${3:-1}

# What the saves hold that play only ever adds to, one fact a line: a counter that must not fall, or a thing that must
# stay. Before the opening hints are done a start begins afresh, so nothing is kept yet.
counters="levelNumber prisonLevel prisonersReleased nextPrisonerId"
kept() {
    [[ $(jq '.Tutorial // 0' "$1/Keys.json" 2>/dev/null) == 1 ]] || return 0
    jq -r '(["levelNumber", "prisonLevel", "prisonersReleased", "nextPrisonerId"][] as $counter
            | "\($counter) \(.[$counter])"),
           (.builtBuildingsData[] | "building \(.id)"), (.builtIncomeObjectsData[] | "income-object \(.ObjectId)"),
           (.purchasedStatues[] | "statue \(.)")' "$1/GameData.json"
    [[ ! -e $1/ArmoryData.json ]] ||
        jq -r '"weapon \(.CurrentWeaponId)", (.Weapons[] | select(.IsUnlocked) | "weapon \(.Id)")' "$1/ArmoryData.json"
}

# Says what of the first list of facts the second has lost.
keeps() {
    local name value found
    while read -r name value; do
        if [[ " $counters " == *" $name "* ]]; then
            found=$(awk -v name="$name" '$1 == name {print $2}' "$2")
            ((${found:--1} >= value)) || { echo "$name fell from $value to ${found:-nothing}"; return 1; }
        else
            grep -qxF "$name $value" "$2" || { echo "$name $value was lost"; return 1; }
        fi
    done <"$1"
}

# killed_at <game> <N>: the game (new, a new game of <minutes>; played, a minute more of the played one) killed at its
# Nth write; then a minute of play on what it left.
killed_at() {
    local game=$1 n=$2 status=0 file dir=$1$2
    file=$(sed -n "${n}p" "$game.log" | cut -d' ' -f2)
    local what="a kill of the $game game at write $n ($file)"
    [[ $game == new ]] || cp -r played "$dir"
    # The braces keep the shell's own word on the kill out of the output.
    { TURNKEY_KILL_AT_WRITE=$n "$build/turnkey-playtest" --data-dir "$dir" --seed 1 \
        --minutes "$([[ $game == new ]] && echo "$minutes" || echo 1)" >"$dir.out" 2>&1; } 2>/dev/null || status=$?
    [[ $status == 137 ]] || fail "$what did not happen: the game ended with $status: $(cat "$dir.out")"
    kept "$dir" >"$dir.before"
    "$build/turnkey-playtest" --data-dir "$dir" --seed "$n" --minutes 1 --report "$dir.json" >"$dir.out" 2>&1 ||
        fail "after $what the game did not play on: $(cat "$dir.out")"
    kept "$dir" >"$dir.after"
    keeps "$dir.before" "$dir.after" >"$dir.out" || fail "after $what: $(cat "$dir.out")"
    rm -rf "$dir" "$dir".*
}
export -f killed_at kept keeps fail
export build minutes counters

# Every write of a new game, and of a played one from its start on, which has writes of its own.
TURNKEY_WRITE_LOG=$PWD/new.log play played --seed 1 --minutes "$minutes"
cp -r played again
TURNKEY_WRITE_LOG=$PWD/played.log play again --seed 1 --minutes 1
for game in new played; do
    writes=$(wc -l <"$game.log")
    ((writes > 0)) || fail "the $game game wrote nothing"
    seq -f "$game %g" 1 "$stride" "$writes" >>points.txt
    echo "$game game: killed at $(((writes + stride - 1) / stride)) of $writes writes"
done
xargs -P "${KILL_JOBS:-4}" -L 1 bash -c 'killed_at "$0" "$1"' <points.txt ||
    fail "a kill left a save that the next start did not play on"
