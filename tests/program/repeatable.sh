# One seed gives one game, careless play included.
source "$(dirname "$0")/common.sh"

for run in a b; do
    play $run --seed 3 --minutes 10 --chaos
    jq 'del(.wall_seconds, .frame_ms, .peak_rss_mb)' report.json >$run/report.json
done
diff -r -x Keys.json a b || fail "two runs with one seed differ"
