# killed-at-every-write.sh <build folder> <minutes> [<stride>]: a game of that many minutes is killed right after each of
# its writes in turn (every <stride>th), and each time the next start plays on with all that had been saved.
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

# One kill point: the game from the start, killed at write N; then a minute of play on what it left.
killed_at() {
    local n=$1 status=0 file
    file=$(sed -n "${n}p" writes.log | cut -d' ' -f2)
    # The braces keep the shell's own word on the kill out of the output.
    { TURNKEY_KILL_AT_WRITE=$n "$build/turnkey-playtest" --data-dir "k$n" --seed 1 --minutes "$minutes" \
        >"k$n.out" 2>&1; } 2>/dev/null || status=$?
    [[ $status == 137 ]] || fail "the game was to be killed at write $n ($file), but ended with $status: $(cat "k$n.out")"
    kept "k$n" >"k$n.before"
    "$build/turnkey-playtest" --data-dir "k$n" --seed "$n" --minutes 1 --report "k$n.json" >"k$n.out" 2>&1 ||
        fail "after a kill at write $n ($file) the game did not play on: $(cat "k$n.out")"
    kept "k$n" >"k$n.after"
    keeps "k$n.before" "k$n.after" >"k$n.out" || fail "after a kill at write $n ($file): $(cat "k$n.out")"
    rm -rf "k$n" "k$n".*
}
export -f killed_at kept keeps fail
export build minutes counters

TURNKEY_WRITE_LOG=$PWD/writes.log play full --seed 1 --minutes "$minutes"
writes=$(wc -l <writes.log)
((writes > 0)) || fail "the game wrote nothing"
seq 1 "$stride" "$writes" | xargs -P "${KILL_JOBS:-4}" -I{} bash -c 'killed_at {}' ||
    fail "a kill left a save that the next start did not play on"
echo "killed at $(((writes + stride - 1) / stride)) of $writes writes"
