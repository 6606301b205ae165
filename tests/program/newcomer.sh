# newcomer.sh <build folder> <seed> <touch|keyboard>: an hour from an empty folder by one who knows the prison only as
# far as he has seen it. He must get lost nowhere, and admit prisoners, teach a class and build.
source "$(dirname "$0")/common.sh"
seed=$2
input=$3

play data --newcomer --seed "$seed" --input "$input" --minutes 0.2
buildings=$(jq .buildings_left report.json)
play data --newcomer --seed "$seed" --input "$input" --minutes 60
jq -c . report.json
expect '.prisoners_admitted > 0 and .tasks_completed.Rehabilitation > 0'
expect ".buildings_left < $buildings"
