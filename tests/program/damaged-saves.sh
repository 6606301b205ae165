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
