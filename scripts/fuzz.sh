#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) in build-fuzz and runs each one for SECONDS (default 60), or only the named
# targets. Each run starts from the seed corpus tests/fuzz/NAME/ and the corpus it grew
# before (build-fuzz/corpus/NAME/); an input that crashes, hangs or leaks is kept as
# build-fuzz/artifacts/NAME/crash-… (or timeout-…, oom-…, leak-…) and the script fails.
#   bash scripts/fuzz.sh [SECONDS] [NAME…]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
sanitizers="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAMRU_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" >/dev/null
nice -n 10 cmake --build "$build" --target zamru-fuzzers

if (($#)); then targets=("$@"); else mapfile -t targets <"$build/fuzz/fuzzers.txt"; fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
failed=()
for t in "${targets[@]}"; do
  [ -n "$t" ] || continue
  corpus="$build/corpus/$t" artifacts="$build/artifacts/$t"
  mkdir -p "$corpus" "$artifacts"
  log="$build/fuzz-$t.log"
  echo "fuzz: $t for ${seconds}s"
  status=0
  nice -n 10 "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "tests/fuzz/$t" >"$log" 2>&1 || status=$?
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || true)
  found=$(find "$artifacts" -type f | wc -l)
  echo "fuzz: $t: ${runs:-?} runs, coverage ${cov:-?} edges, corpus $(find "$corpus" -type f | wc -l) files, $found artifacts (log $log)"
  if ((status != 0 || found != 0)); then
    failed+=("$t")
    grep -m1 -A30 'ERROR:\|==ERROR\|runtime error\|Test unit written' "$log" || tail -30 "$log"
  fi
done
if ((${#failed[@]})); then
  echo "fuzz: failures in ${failed[*]}" >&2
  exit 1
fi
