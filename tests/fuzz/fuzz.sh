# fuzz.sh <fuzzer> <seeds folder> <dictionary> [<seconds>]: every seed passes, then the fuzzer runs that long (FUZZ_SECONDS
# or 90) and must find no crash and no hang. FUZZ_FINDINGS names a folder to keep what it found in.
set -euo pipefail

fuzzer=$1 seeds=$2 dictionary=$3
seconds=${4:-${FUZZ_SECONDS:-90}}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$fuzzer" "$seeds"/* || { echo "FAILED: a seed is not handled"; exit 1; }

# The machine is shared, and its crash handler may be another program: neither bears on what is found.
export AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
# A large input is slow under the sanitizers on a busy machine; a hang is one that still runs after 20 s.
export AFL_HANG_TMOUT=20000
afl-fuzz -i "$seeds" -o "$work" -x "$dictionary" -m none -t 5000 -V "$seconds" -- "$fuzzer" @@ >"$work/log.txt" 2>&1 ||
    { tail -30 "$work/log.txt"; echo "FAILED: the fuzzer did not run"; exit 1; }

found=$work/default
grep -E '^(execs_done|execs_per_sec|corpus_count|saved_crashes|saved_hangs) ' "$found/fuzzer_stats"
[[ -z ${FUZZ_FINDINGS:-} ]] || cp -r "$found" "$FUZZ_FINDINGS"
failed=0
for kind in crashes hangs; do
    for input in "$found/$kind"/id:*; do
        [[ -e $input ]] || continue
        failed=1
        echo "FAILED: the fuzzer found one of $kind; the loaders say of it:"
        "$fuzzer" "$input" 2>&1 | head -20 || true
    done
done
exit $failed
