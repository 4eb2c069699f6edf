#!/usr/bin/env bash
# Installs the build in BUILD_DIR (default build/) into a scratch prefix, starts the installed game
# headless from another folder (so it must find its assets beside itself), and validates the
# desktop entry and the AppStream metadata it installs.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
scripts/deps.sh --game desktop-file-utils appstream
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null
for f in bin/skirmish share/skirmish/scenes/Start.json share/applications/net.skirmish.Skirmish.desktop \
         share/metainfo/net.skirmish.Skirmish.metainfo.xml share/man/man6/skirmish.6 \
         share/icons/hicolor/256x256/apps/net.skirmish.Skirmish.png; do
  [ -e "$prefix/$f" ] || { echo "install: $f is missing" >&2; exit 1; }
done
desktop-file-validate "$prefix/share/applications/net.skirmish.Skirmish.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/net.skirmish.Skirmish.metainfo.xml" >/dev/null

# From a folder with nothing of the game in it, with the source tree's assets out of reach by name.
(cd / && "$prefix/bin/skirmish" --headless --frames 30 --data-dir "$prefix/data")
(cd / && "$prefix/bin/skirmish" --list tanks >/dev/null)
echo "install: $prefix held the game, its assets, desktop entry, metadata, icons and manual; it ran from /"
