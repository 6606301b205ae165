# The whole campaign, from an empty folder to the finished prison.
source "$(dirname "$0")/common.sh"

play data --seed 1 --minutes 180
jq -c . report.json
expect '.buildings_left == 0 and .prison_level == 5 and .max_prisoners == 20'

flows='["LeftCell", "Duel", "Bullying", "Admission", "Rehabilitation", "Release"]'
expect "$flows - (.tasks_completed | with_entries(select(.value > 0)) | keys) == []"
expect "(.tasks_completed | with_entries(select(.value > 0)) | keys) - $flows | length == 25"
expect '["CollectMiniGame", "SelectMiniGame"] - .screens_seen == []'

jq -e '[.. | .Count? // 0] | add > 0' data/ResourcesData.json >/dev/null || fail "no workshop product was collected"
