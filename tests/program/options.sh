# The command line, every scene, and the one-line complaints about bad options, folders and assets.
source "$(dirname "$0")/common.sh"

# The graphics driver leaks a little when it is unloaded. The game's own leaks show in the runs without a window.
export ASAN_OPTIONS=detect_leaks=0

"$build/turnkey" --help | grep -q -- --data-dir || fail "--help"
"$build/turnkey" --version | grep -qE '^Turnkey ([0-9]+\.){3}[0-9]+$' || fail "--version"

for scene in game needs-bench clothes-preview; do
    "$build/turnkey" --data-dir data --scene $scene --dev --size 640x480 --frames 200 --screenshot $scene.png
    (($(stat -c %s $scene.png) > 20000)) || fail "the picture of $scene is next to empty"
done

refuses --fly --fly
refuses --size --size 640
refuses --scene --scene moon
refuses --frames --frames 0
# With no display, or one that nobody serves, the game says so and stops, rather than running unseen with the folder
# locked. The offscreen driver is used only when it is asked for.
for display in -u\ DISPLAY DISPLAY=:97; do
    status=0
    # shellcheck disable=SC2086
    env -u SDL_VIDEODRIVER $display timeout 30 "$build/turnkey" --data-dir data 2>errors.txt || status=$?
    [[ $status == 1 && $(wc -l <errors.txt) == 1 ]] && grep -qF "No display" errors.txt ||
        fail "with $display the game ended with status $status and said: $(cat errors.txt)"
done
SDL_VIDEODRIVER=offscreen "$build/turnkey" --data-dir data --frames 30

touch plain-file
refuses plain-file --data-dir plain-file/saves --frames 1

mkdir copy
cp -rL "$build"/{turnkey,assets,fonts} copy
game=copy/turnkey
echo '{"movingSpeed": "fast"}' >copy/assets/config/PrisonerConfig.json
refuses "PrisonerConfig.json: movingSpeed" --data-dir data --frames 60
rm copy/assets/config/PrisonerConfig.json
refuses PrisonerConfig.json --data-dir data --frames 60
cp "$build"/assets/config/PrisonerConfig.json copy/assets/config/

# A sound that every object asks for is missing many times over, but the start is refused by the first.
echo '{"configs": []}' >copy/assets/config/SFXConfigsSet.json
refuses 'SFXConfigsSet.json: configs has no sound named' --data-dir data --frames 60
cp "$build"/assets/config/SFXConfigsSet.json copy/assets/config/
# Only recipes are read as sounds.
echo "Each file holds recipes by name." >copy/assets/sounds/README
echo "{" >copy/assets/sounds/.World.json.swp
"$game" --data-dir data --frames 60 || fail "a note in assets/sounds stopped the start"
