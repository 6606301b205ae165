# A damaged save or key store stops the start with one line, and nothing in the folder is changed.
source "$(dirname "$0")/common.sh"

play good --seed 1 --minutes 6
for path in good/*.json; do
    file=$(basename "$path")
    wrong_types=$(jq -c 'map_values([[false]])' "$path")
    for content in "" "$(head -c 20 "$path")" "not JSON" "$wrong_types"; do
        rm -rf damaged before
        cp -r good damaged
        printf '%s' "$content" >"damaged/$file"
        cp -r damaged before
        refuses "$file" --data-dir damaged --frames 60
        diff -r before damaged || fail "a start with a damaged $file changed the folder"
    done
done

# damage <file> <jq filter>: a copy of the good saves in which the file has been put through the filter.
damage() {
    rm -rf damaged before
    cp -r good damaged
    jq "$2" "good/$1" >"damaged/$1"
    cp -r damaged before
}

# Saves that read well but hold what the game cannot play are refused before the start has changed anything: the
# key store and the analytics lines included.
while IFS='|' read -r file filter culprit; do
    damage "$file" "$filter"
    refuses "$culprit" --data-dir damaged --frames 60
    diff -r before damaged || fail "a start with $file put through $filter changed the folder"
done <<'CASES'
GameData.json|.prisonLevel = 99|GameData.json
GameData.json|.cells = []|GameData.json
GameData.json|.prisoners += [.prisoners[0]]|GameData.json
RehabilitationData.json|.RehabilitationsObjectsId = [0, 999]|RehabilitationsObjectsId 999
Keys.json|.TargetFPS = "0"|Keys.json
Keys.json|.Sensitivity = "fast"|Keys.json
Keys.json|.CookAvailableDaysCount = "x"|Keys.json
CASES

# A save that is lost, holds nothing or is a link to nothing (a synced folder that is not there) is refused when the
# rest show a played prison, with or without the key store: a new part beside the old would mix two games.
for file in GameData.json ArmoryData.json PrisonDayProgressData.json RehabilitationData.json SuitsData.json; do
    for loss in "rm damaged/$file" "ln -sf ../elsewhere/$file damaged/$file" "rm damaged/$file damaged/Keys.json"; do
        rm -rf damaged before
        cp -r good damaged
        eval "$loss"
        cp -a damaged before
        refuses "$file" --data-dir damaged --frames 60
        diff -r --no-dereference before damaged || fail "a start after '$loss' changed the folder"
    done
done
for path in good/*Data.json; do
    damage "$(basename "$path")" '{}'
    refuses "$(basename "$path")" --data-dir damaged --frames 60
    diff -r before damaged || fail "a start with an empty $(basename "$path") changed the folder"
done

# plays_on <options...>: the game starts, plays its frames and says nothing worse than a warning.
plays_on() {
    local status=0
    "$build/turnkey" "$@" 2>errors.txt || status=$?
    [[ $status == 0 ]] && ! grep -q '^error' errors.txt || fail "turnkey $* ended with status $status: $(cat errors.txt)"
}

# A statue or a weapon that the game does not know is played with the default.
damage GameData.json '.currentStatueName = "moose"'
plays_on --data-dir damaged --frames 60
damage ArmoryData.json 'del(.CurrentWeaponId)'
plays_on --data-dir damaged --frames 60
[[ $(jq -r .CurrentWeaponId damaged/ArmoryData.json) == baton ]] || fail "an armory with no weapon held holds no first one"
# Every weapon but the held one is listed, so a held one whose name is damaged is the one that is missing.
damage ArmoryData.json '.CurrentWeaponId = "moose" | .Weapons |= map(select(.Id != "bat")) + [{Id: "baton", IsUnlocked: false}]'
plays_on --data-dir damaged --frames 60
[[ $(jq -r .CurrentWeaponId damaged/ArmoryData.json) == bat ]] || fail "the held weapon was lost: $(cat damaged/ArmoryData.json)"

# A lost or reset key store does not cost the player a prison that he has played.
for loss in 'rm damaged/Keys.json' 'echo {} >damaged/Keys.json' \
    "jq 'del(.Tutorial)' good/Keys.json >damaged/Keys.json" "jq '.Tutorial = 0' good/Keys.json >damaged/Keys.json"; do
    rm -rf damaged
    cp -r good damaged
    eval "$loss"
    plays_on --data-dir damaged --frames 60
    for member in money levelNumber currentTokens builtBuildingsData; do
        [[ $(jq -c ".$member" damaged/GameData.json) == "$(jq -c ".$member" good/GameData.json)" ]] ||
            fail "after '$loss' the start lost $member"
    done
    [[ $(jq .Tutorial damaged/Keys.json) == 1 ]] || fail "after '$loss' the tutorial is not marked as done"
done
# Before the opening is played the saves are wiped, as ever: the hired cook is forgotten.
"$build/turnkey" --data-dir opening --frames 60
jq '.CookAvailableDaysCount = 3' opening/Keys.json >keys && mv keys opening/Keys.json
plays_on --data-dir opening --frames 60
[[ $(jq .CookAvailableDaysCount opening/Keys.json) == null ]] || fail "an opening that was not played was kept"

# Two games on one data folder: the second says that the folder is in use.
rm -rf shared
cp -r good shared
"$build/turnkey" --data-dir shared --frames 100000 2>/dev/null &
first=$!
sleep 3
refuses "data folder shared is in use" --data-dir shared --frames 60
kill $first
wait $first || true
# Saves that the reader must not choke on, and files that are no saves to read. Each is refused in the same way, at
# once and with one line, even where it holds a newline, and the folder is left alone.
deep=$(printf '%.0s[' {1..60000})$(printf '%.0s]' {1..60000})
printf '#!/bin/sh\nulimit -v 8000000\nexec timeout 60 "%s" "$@"\n' "$build/turnkey" >patient
chmod +x patient
snapshot() {
    find "$1" -printf '%P %y %s %T@ %l\n' | sort
    find "$1" -type f -exec md5sum {} + | sort
}
odd_cases=(
    "GameData.json|sed -i 's/\"money\": [0-9]*/\"money\": $deep/' GameData.json"
    "Keys.json|printf '{\"a\": %s, \"b\": 1}' '$deep' >Keys.json"
    "Keys.json|jq '. + {\"first\\nsecond\": [false]}' Keys.json >Keys && mv Keys Keys.json"
    "GameData.json|jq '.prisoners[0].Skin.HairStyle = \"long\\nshort\"' GameData.json >Game && mv Game GameData.json"
    "GameData.json|rm GameData.json && mkfifo GameData.json"
    "Keys.json|ln -sf /dev/zero Keys.json"
)
for odd in "${odd_cases[@]}"; do
    rm -rf damaged
    cp -r good damaged
    (cd damaged && eval "${odd#*|}")
    snapshot damaged >before.txt
    game=./patient refuses "${odd%%|*}" --data-dir damaged --frames 60
    snapshot damaged | diff before.txt - || fail "a start after ${odd#*|} changed the folder"
done
