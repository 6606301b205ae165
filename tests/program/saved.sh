# saved.sh <build folder> <save> <seed> [<jq condition>]: a minute of play on a save of the test fixtures, and on until
# whatever waited at the end has moved on. A stall or an error fails, and so does a condition on the report that fails.
source "$(dirname "$0")/common.sh"

cp -r "$build/saves/$2" data
play data --seed "$3" --minutes 1
# And what the play must have done, if it is named: a jq condition on the report.
[[ -z ${4:-} ]] || expect "$4"
