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

exit $failed
