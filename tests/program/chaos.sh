# chaos.sh <build folder> <minutes> <seed...>: careless play must never stall the game or log an error. Even seeds
# play by touch, odd ones by keyboard.
source "$(dirname "$0")/common.sh"

inputs=(touch keyboard)
for seed in "${@:3}"; do
    play "data-$seed" --chaos --seed "$seed" --input "${inputs[seed % 2]}" --minutes "$2"
    expect '[.tasks_completed[]] | add >= 3'
done
