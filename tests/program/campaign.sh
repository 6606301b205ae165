# campaign.sh <build folder> <seed> <touch|keyboard>: the whole campaign, from an empty folder to the finished prison.
source "$(dirname "$0")/common.sh"
seed=$2
input=$3

# saved <file> <jq condition>
saved() {
    jq -e "$2" "$1" >/dev/null || fail "$2 does not hold of $(jq -c . "$1")"
}

# includes <jq list from report.json> <name...>
includes() {
    local missing
    missing=$(jq -r "\$ARGS.positional - ($1) | join(\" \")" report.json --args "${@:2}")
    [[ -z $missing ]] || fail "$1 lacks $missing"
}

play start --seed "$seed" --input "$input" --minutes 0.2
saved start/GameData.json '(.prisoners | length) == 4 and (.cells | length) == 3'
buildings=$(jq .buildings_left report.json)
play opening --seed "$seed" --input "$input" --minutes 5
expect ".buildings_left < $buildings"

play data --seed "$seed" --input "$input" --minutes 180
jq -c . report.json
expect '.buildings_left == 0 and .prison_level == 5 and .max_prisoners == 20'
expect '.prisoners_admitted > 0 and .prisoners_released > 0 and .products_collected > 0'
saved data/GameData.json '.cells | length == 10'

includes '.tasks_completed | keys' LeftCell Duel Bullying Admission Rehabilitation Release \
    Barbells Bars BasketBall Book CallOnPhone CleanUp Clothes Darts Eat Film Game Guitar HeadHealUp PunchingBag Rest \
    Shave Shower StomachHealUp Toilet ToiletPee WaitingParcel WantSendParcel \
    TransitFromCellToYard TransitFromYardToCell TransitFormKitchenToYard

includes '.offers_taken | keys' claim_2x_level_up clothes income_building money_pack_scene recover shampoo \
    small_money_pack statues weapons

# One that did not close again would have stalled the game.
includes .screens_seen GUILoadingController GUIHandTutorialView GUIDialogueView AdScreen GUISettingsPopover \
    GUIPrisonBuildingsPopover GUIPrisonTargetsPopover GUIBuildingInfoPopover GUIShopPopover GUIStatuePopover \
    GUIGetRewardableIncomeObjectPopover GUIGetRewardableWeaponPopover GUILevelUpPopover GUIDayCompletedPopover \
    GUIDefeatPopover GUIAcceptPopover GUIRehabilitationGamePopover CollectMiniGame SelectMiniGame \
    GUIRehabCompletePopover GUIFactoryResourcesPanel GUIRehabTicketsPanel

# What was won is in the saves. A weapon lies unlocked on the stand only once it has been swapped for another.
saved data/ArmoryData.json 'any(.Weapons[]; .IsUnlocked)'
saved data/GameData.json '.purchasedStatues != [] and .currentStatueName != ""'
saved data/GameData.json '.builtIncomeObjectsData != []'
saved data/ResourcesData.json 'any(.Resources[]; .Count > 0)'
