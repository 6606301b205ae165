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
