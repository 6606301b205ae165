# write-fault-at-every-write.sh <build folder> <minutes> [<stride>]: a game of that many minutes finds the disk full from
# each of its writes in turn (every <stride>th) for 10 game seconds. Each time it plays on, says so once, and a minute
# later has saved all that a game on a good disk has; or, with the disk still full as it ends, the next start plays on.
source "$(dirname "$0")/common.sh"

minutes=$2
stride=${3:-1}
export TURNKEY_FAIL_SECONDS=10

# The saves as they end, without the analytics, which also hold the warnings.
saves() {
    (cd "$1" && for file in *.json; do echo "== $file" && cat "$file"; done)
}

TURNKEY_WRITE_LOG=$PWD/reference.log play reference --seed 1 --minutes "$((minutes + 1))"
touch full-at-the-end.txt
saves reference >reference.saves

# The writes of the first minutes; the last is the time that the game has to catch up.

TURNKEY_WRITE_LOG=$PWD/writes.log play counted --seed 1 --minutes "$minutes"
writes=$(wc -l <writes.log)
((writes > 0)) || fail "the game wrote nothing"
# The longer game need not make the last writes that the shorter one makes as it ends: fail only at writes both make.
writes=$((writes < $(wc -l <reference.log) ? writes : $(wc -l <reference.log)))

# fails_at <N>: the disk is full from the Nth write on.
fails_at() {
    local n=$1 dir=game$1 status=0
    local what="a full disk from write $n ($(sed -n "${n}p" writes.log | cut -d' ' -f2))"
    TURNKEY_FAIL_AT_WRITE=$n "$build/turnkey-playtest" --data-dir "$dir" --seed 1 --minutes "$((minutes + 1))" \
        --report "$dir.json" >"$dir.out" 2>"$dir.err" || status=$?
    [[ $status == 0 ]] || fail "with $what the game did not play on: $(cat "$dir.err")"
    [[ $(grep -c "will be written with the next one" "$dir.err") == 1 ]] ||
        fail "with $what the game did not say so once: $(cat "$dir.err")"
    # A disk still full when the game ends keeps the last changes from it, as a kill would: the next start plays on.
    if grep -q "still refused changes when the game ended" "$dir.err"; then
        "$build/turnkey-playtest" --data-dir "$dir" --seed "$n" --minutes 1 --report "$dir.json" >"$dir.out" 2>&1 ||
            fail "after $what, full to the end, the game did not play on: $(cat "$dir.out")"
        echo "$n" >>full-at-the-end.txt
    else
        saves "$dir" | diff -q reference.saves - >/dev/null ||
            fail "with $what the saves differ from a game on a good disk: $(saves "$dir" | diff reference.saves - | head -20)"
    fi
    rm -rf "$dir" "$dir".*
}
export -f fails_at saves fail
export build minutes

seq 1 "$stride" "$writes" | xargs -P "${FAULT_JOBS:-4}" -I{} bash -c 'fails_at {}' ||
    fail "a full disk at some write lost a save or stopped play"
echo "a full disk at $(((writes + stride - 1) / stride)) of $writes writes, $(wc -l <full-at-the-end.txt) of them full to the end"
