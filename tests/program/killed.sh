# killed.sh <build folder> <count>: after the process is killed in mid-play, the next start finds whole files and plays on.
source "$(dirname "$0")/common.sh"

RANDOM=7
play data --seed 1 --minutes 3
for ((round = 1; round <= $2; ++round)); do
    status=0
    # Long enough to be past the start-up; a run that ends by itself before that has met a stall or an error.
    timeout --foreground -s KILL "1.$((RANDOM % 900 + 100))" \
        "$build/turnkey-playtest" --data-dir data --seed $round --minutes 600 >output.txt 2>&1 || status=$?
    [[ $status == 137 && ! -s output.txt ]] || fail "run $round ended with status $status: $(cat output.txt)"
    jq empty data/*.json || fail "kill $round left a broken file"
done
play data --seed 1 --minutes 5
expect '[.tasks_completed[]] | add >= 2'
