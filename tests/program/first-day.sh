# Fifteen minutes from an empty folder with one kind of input, and then on from that save.
source "$(dirname "$0")/common.sh"

play data --input "$2" --seed 1 --minutes 15
expect '[.tasks_completed[]] | add >= 15'
expect '.player_level > 1'
cp report.json first.json

play data --input "$2" --seed 2 --minutes 3
expect '[.tasks_completed[]] | add >= 2'
expect ".player_level >= $(jq .player_level first.json) and .buildings_left <= $(jq .buildings_left first.json)"
expect '.screens_seen | index("GUIHandTutorialView") == null'
