#!/usr/bin/env bash
# Builds everything and runs every test: once in an optimised build, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, where any report
# fails the run; then a short fuzzing run of loading and storing files, where
# any crash or report fails the run; then a short smoke run of the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

jobs=$(nproc)

echo "== optimised build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRVAK_WERROR=ON >/dev/null
cmake --build build/release
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== sanitizer build"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DMIRVAK_SANITIZE=ON -DMIRVAK_WERROR=ON >/dev/null
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0:exitcode=86:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=86"
export LSAN_OPTIONS="exitcode=86:suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cmake --build build/sanitize
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

echo "== fuzzing"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DCMAKE_CXX_COMPILER=clang++ -DMIRVAK_FUZZ=ON -DMIRVAK_WERROR=ON >/dev/null
cmake --build build/fuzz
# The fuzzer adds what it finds to its corpus, so it works on a copy; a
# crashing input lands in build/fuzz/artifacts/.
fuzz_corpus=$(mktemp -d)
trap 'rm -rf "$fuzz_corpus"' EXIT
cp fuzz/corpus/* "$fuzz_corpus"/
mkdir -p build/fuzz/artifacts
if ! build/fuzz/fuzz/archive_fuzz -max_total_time=30 -timeout=10 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/ "$fuzz_corpus" >build/fuzz/archive_fuzz.log 2>&1; then
    tail -n 100 build/fuzz/archive_fuzz.log
    echo "archive_fuzz failed; its whole log is build/fuzz/archive_fuzz.log" >&2
    exit 1
fi
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::)' build/fuzz/archive_fuzz.log

echo "== benchmark smoke run"
build/release/bench/tree_bench --benchmark_min_time=0.001 >/dev/null
build/release/bench/file_bench --benchmark_min_time=0.001 >/dev/null
build/release/bench/paint_bench --benchmark_min_time=0.001 --benchmark_repetitions=1 >/dev/null
build/release/bench/listing_bench --benchmark_min_time=0.001 --benchmark_repetitions=1 >/dev/null
build/release/bench/view_paint_bench --benchmark_min_time=0.001 --benchmark_repetitions=1 >/dev/null
build/release/bench/step_bench --benchmark_min_time=0.001 >/dev/null
build/release/bench/practice_bench --benchmark_min_time=0.001 --benchmark_repetitions=1 >/dev/null
echo "All tests passed."
