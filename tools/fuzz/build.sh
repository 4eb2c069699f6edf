#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/: the engine and the game compiled by clang with
# libFuzzer's coverage, AddressSanitizer and UndefinedBehaviorSanitizer, and one target per drill
# (tests/regression/drills.h). Also lays out the seed inputs under build-fuzz/seeds/<drill>/.
# Not part of ./test; run tools/fuzz/run.sh afterwards.
#
#   tools/fuzz/build.sh            # every target
#   FUZZ_JOBS=4 tools/fuzz/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=build-fuzz
JOBS=${FUZZ_JOBS:-$(nproc)}
DRILLS="progress settings statistics unit_file unit_definition template scene map"
# clang 14 cannot emit UBSan's function-type check in split coroutines under coverage counters
# ("Cannot represent a difference across sections"), so that one check is left out.
SAN="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
FLAGS="-O1 -gline-tables-only $SAN"

command -v clang++ >/dev/null || { echo "clang++ is missing (apt-get install clang)" >&2; exit 1; }

if [ ! -f "$OUT/build.ninja" ]; then
  cmake -S . -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER=clang++ \
    -DSKIRMISH_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $FLAGS" >/dev/null
fi
cmake --build "$OUT" --target engine game -j "$JOBS"

ASSETS="$(pwd)/assets"
COMPILE=(clang++ -std=c++20 $FLAGS -fsanitize=fuzzer-no-link -I. -Itests
         "-DSKIRMISH_ASSETS_DIR=\"$ASSETS\"")
"${COMPILE[@]}" -c tests/regression/drills.cpp -o "$OUT/drills.o"
for drill in $DRILLS; do
  "${COMPILE[@]}" "-DSKIRMISH_FUZZ_DRILL=\"$drill\"" -c tools/fuzz/fuzz_target.cpp -o "$OUT/fuzz_$drill.o"
  clang++ $SAN -fsanitize=fuzzer "$OUT/fuzz_$drill.o" "$OUT/drills.o" \
    -Wl,--whole-archive "$OUT/libgame.a" "$OUT/libengine.a" -Wl,--no-whole-archive \
    -lbox2d -o "$OUT/fuzz_$drill" &
done
wait
echo "== fuzz targets: $(for d in $DRILLS; do printf '%s ' "$OUT/fuzz_$d"; done)"

# Seeds: the authored files as they are, and each save record in every way a file reaches disk.
SEEDS="$OUT/seeds"
rm -rf "$SEEDS"
for drill in $DRILLS; do mkdir -p "$SEEDS/$drill"; done
n=0
seed() {  # seed DRILL BYTES...
  local drill=$1; shift
  n=$((n + 1))
  printf "$@" >"$SEEDS/$drill/seed-$n"
}
find assets/Maps -name '*.json' -exec cp {} "$SEEDS/map/" \;
find "assets/Unit Source/Units" -name '*.json' -exec cp {} "$SEEDS/unit_definition/" \;
find assets -name '*.json' -not -path 'assets/scenes/*' -exec sh -c \
  'grep -q "\"Template\"" "$1" && cp "$1" "$2/$(echo "$1" | tr "/ " "__")"' _ {} "$SEEDS/template" \;
find assets/scenes -name '*.json' -not -name build.json -exec cp {} "$SEEDS/scene/" \;
for mode in '\x01' '\x02'; do
  seed progress "$mode"'{"levelData":{"Level":3,"CurrentExp":10,"NextLevelExp":500},"Coins":1900,"Gems":75,"Games":[{"GameName":"Tanks","gameType":0,"CurrentLevel":4,"MapName":"Equator"}]}'
  seed settings "$mode"'{\n    "Language": "de",\n    "IsSoundOn": false,\n    "IsMusicOn": true,\n    "ShowNotifications": true,\n    "QualityLevel": "low"\n}'
  seed statistics "$mode"'{\n    "UnitsKilled": 12,\n    "TimesDead": 3,\n    "Victories": 4,\n    "Defeats": 1,\n    "BossesKilled": 0,\n    "ExpEarned": 900,\n    "CoinsEarned": 800,\n    "GemsEarned": 2\n}'
  for pick in '\x00' '\x07' '\x0c'; do
    seed unit_file "$mode$pick"'{\n    "CardsAmount": 3,\n    "NextUpgradeCardsAmount": 3,\n    "Level": 1,\n    "HP": {"SaveableValues": {"CurrentLevel": 1}},\n    "Damage": {"SaveableValues": {"CurrentLevel": 2}},\n    "ReloadSpeed": {"SaveableValues": {"CurrentLevel": 1}}\n}'
  done
done
# Every kept regression input is a seed too.
for drill in $DRILLS; do
  [ -d "tests/data/regression/$drill" ] && cp "tests/data/regression/$drill"/* "$SEEDS/$drill/" 2>/dev/null || true
done
echo "== seeds in $SEEDS"

# A dictionary: JSON's own tokens, edge numbers, every key the seeds use and every component type.
{
  for t in '{' '}' '[' ']' ':' ',' 'true' 'false' 'null' '-1' '0' '1e39' '-1e39' '1e-45' '2147483647' \
           '-2147483648' '4294967296' '9223372036854775807' '\\u0000' '\\ud800'; do
    printf '"%s"\n' "$(printf '%s' "$t" | sed 's/\\/\\\\/g; s/"/\\"/g')"
  done
  cat "$SEEDS"/*/* 2>/dev/null | grep -aoE '"[A-Za-z_$][A-Za-z0-9_ $/]{0,40}"' | sort -u |
    sed 's/\\/\\\\/g; s/"/\\"/g; s/^/"/; s/$/"/'
  grep -rhoE 'REGISTER_COMPONENT\([A-Za-z0-9_]+\)' engine game | sed -E 's/REGISTER_COMPONENT\((.*)\)/"\\"\1\\""/' | sort -u
} >"$OUT/json.dict"
echo "== dictionary $OUT/json.dict ($(wc -l <"$OUT/json.dict") entries)"
