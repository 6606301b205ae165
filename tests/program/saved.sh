# saved.sh <build folder> <save> <seed>: a minute of play on a save of the test fixtures, and on until whatever waited
# at the end has moved on. A stall or an error fails.
source "$(dirname "$0")/common.sh"

cp -r "$build/saves/$2" data
play data --seed "$3" --minutes 1
