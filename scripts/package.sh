#!/usr/bin/env bash
# Builds the game alone in Release (build-package/) and packs it as a Debian package:
# build-package/skirmish_<version>_<arch>.deb, installable with `apt install ./skirmish_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."
# dpkg-shlibdeps (dpkg-dev) works out the package's library dependencies; file is what CPack uses
# to find the binaries to strip.
scripts/deps.sh --game dpkg-dev file
BUILD_DIR=build-package BUILD_TYPE=Release CMAKE_FIRST="-DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF" \
  BUILD_TARGET=skirmish scripts/build.sh
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/skirmish_*.deb
