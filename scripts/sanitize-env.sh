# Sourced by test.sh and fuzz.sh: how the sanitizer build is configured and run. It is built with clang so
# that the fuzz targets (libFuzzer) are built and run with it.
sanitize_build="$root/build/sanitize"
sanitize_cmake_args=(
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    -DTILVANE_SANITIZE=ON -DTILVANE_FUZZ=ON -DTILVANE_BENCH=OFF
)
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
