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

# The automatic player decides by what he sees: his deciding files reach the game through Sight and Controls, and
# each other include of the game's folders or of platform/scene is one that is listed against it, to be taken out.
player=tests/playtest/player
for file in "$player"/{AutoPlayer,Chores,Errands,Mischief,Routes,Screens,Walker}.{h,cpp}; do
    name=$(basename "$file")
    while read -r header; do
        if ! grep -qxF "$name $header" "$player/reaches.txt"; then
            echo "$file: includes $header, which a deciding file of the player reads only through Sight" >&2
            failed=1
        fi
    done < <(grep -oP '^#include "\K(foundation|world|characters|player|needs|tasks|ui|services|platform/scene)/[^"]+' "$file")
done

exit $failed
