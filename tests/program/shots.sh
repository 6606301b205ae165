# Taking pictures must leave the game as it is: one seed gives one report with and without them.
source "$(dirname "$0")/common.sh"

play plain --seed 3 --minutes 6 --input keyboard
jq 'del(.wall_seconds, .frame_ms, .peak_rss_mb)' report.json >plain.json
play pictured --seed 3 --minutes 6 --input keyboard --shots shots
jq 'del(.wall_seconds, .frame_ms, .peak_rss_mb)' report.json >pictured.json

ls shots/room-*.png shots/task-*.png shots/clip-*.png shots/screen-*.png >/dev/null || fail "pictures are missing"
diff plain.json pictured.json || fail "the pictures changed the game"
diff -r -x Keys.json plain pictured || fail "the pictures changed the saves"
