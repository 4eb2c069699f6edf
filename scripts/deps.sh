#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those that are missing.
#   scripts/deps.sh            the game, its tests and benchmarks (what ./test builds)
#   scripts/deps.sh --game     the game alone (what ./run builds)
#   scripts/deps.sh [--game] PACKAGE...   those and more (for example the benchmark comparison)
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev python3
)
# What only the tests and benchmarks need (python3 runs the layer check among the tests).
TEST_ONLY=(libgtest-dev libgmock-dev libbenchmark-dev python3)
if [ "${1:-}" = "--game" ]; then
  shift
  game=()
  for p in "${PACKAGES[@]}"; do
    [[ " ${TEST_ONLY[*]} " == *" $p "* ]] || game+=("$p")
  done
  PACKAGES=("${game[@]}")
fi
PACKAGES+=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo)
else
  echo "Cannot install packages: not root and no password-less sudo." >&2
  echo "Run this, then try again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update
"${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
