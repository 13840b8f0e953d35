# Sourced by the scripts: how many jobs the build and CTest run at once. The usual
# variables decide, so a shared machine can ask for fewer than every core:
#   CMAKE_BUILD_PARALLEL_LEVEL   compile and link jobs (default: the machine's cores)
#   CTEST_PARALLEL_LEVEL         tests run at once (default: the machine's cores)
wq_build_jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
wq_test_jobs="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
