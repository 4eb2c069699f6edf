#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given in BUILD_DIR). BUILD_TARGET names one
# target to build (./run builds only the game); CMAKE_EXTRA options reach an existing folder too,
# CMAKE_FIRST options only a folder configured for the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" ${CMAKE_FIRST:-} ${CMAKE_EXTRA:-} >/dev/null
elif [ -n "${CMAKE_EXTRA:-}" ]; then
  cmake -S . -B "$BUILD_DIR" ${CMAKE_EXTRA} >/dev/null
fi
# A compiler job can take close to 1 GiB here: run no more jobs than the free memory holds.
jobs=$(nproc)
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
mem_jobs=$(( avail_kb / 1048576 ))
[ "$mem_jobs" -lt 1 ] && mem_jobs=1
[ "$mem_jobs" -lt "$jobs" ] && jobs=$mem_jobs
target=()
[ -n "${BUILD_TARGET:-}" ] && target=(--target "$BUILD_TARGET")
cmake --build "$BUILD_DIR" -j "${BUILD_JOBS:-$jobs}" "${target[@]}"
