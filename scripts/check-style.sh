#!/usr/bin/env bash
# Checks the formatting, and that includes only point down the layers.
set -euo pipefail
cd "$(dirname "$0")/.."

game=(foundation world characters player needs tasks ui services)
failed=0

find app content devtools "${game[@]}" platform tests -name '*.h' -o -name '*.cpp' |
    xargs -P "$(nproc)" -n 50 clang-format --dry-run --Werror || failed=1

# forbid <rule> <pattern> <grep arguments...>
forbid() {
    if grep -rnP "^#include $2" "${@:3}"; then
        echo "^ $1" >&2
        failed=1
    fi
}

# The standard library's headers have no extension.
third_party='<(?!glm/|fmt/)[^>]*\.'

forbid "platform/ includes nothing above itself" '"(?!platform/)' platform
forbid "the game includes only itself and platform/" '"(app|content|devtools|tests)/' "${game[@]}"
forbid "devtools/ includes nothing above itself" '"(app|content|tests)/' devtools
forbid "content/ includes nothing above itself" '"(app|tests)/' content
forbid "third-party headers stay in platform/" "$third_party" "${game[@]}" devtools content
forbid "only GLM and {fmt} show in the platform's headers" "$third_party" --include='*.h' platform
forbid "the game builds no geometry" '"platform/modelling/' "${game[@]}"

# The automatic player decides by what he sees: his deciding files reach the game only through Sight (and its parts
# SightOfWay, SightOfErrands, SightOfScreens) and act only through Controls. They include nothing of the game's own
# folders or of platform/scene, and they only hand the game on, to Sight and Controls: none reads a member of it.
# AutoPlayer also hands it to the referee, PlayRecord, which reads what it likes.
player=tests/playtest/player
deciding=(AutoPlayer Chores Errands Mischief Routes Screens Walker)
for name in "${deciding[@]}"; do
    for file in "$player/$name".{h,cpp}; do
        [[ -f $file ]] || continue
        while read -r header; do
            echo "$file: includes $header; a deciding file of the player learns of the game only through Sight" >&2
            failed=1
        done < <(grep -oP '^#include "\K(foundation|world|characters|player|needs|tasks|ui|services|platform/scene)/[^"]+' "$file")
        [[ $name == AutoPlayer ]] && continue
        if grep -nP '^(?!\s*//).*\b_?game(\.|->)\w' "$file" >&2; then
            echo "$file: reads the game; a deciding file of the player only hands it on to Sight and Controls" >&2
            failed=1
        fi
    done
done

exit $failed
