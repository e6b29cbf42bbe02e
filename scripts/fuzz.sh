#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers (tests/fuzz) with clang into build/fuzz and, given
# a number of seconds, runs each for that long in parallel, seeded with the shipped files:
#   scripts/fuzz.sh            # build only
#   scripts/fuzz.sh 300        # build, then five minutes per target (logs in build/fuzz/runs/)
# Not part of CI. Installs clang when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if ! command -v clang++ >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang >/dev/null
fi

# FUZZ_TARGETS="fuzz_word_list ..." runs only those.
targets=(${FUZZ_TARGETS:-fuzz_level_reader fuzz_flow_level_reader fuzz_word_list fuzz_remote_config fuzz_settings_db})
cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz -j "${FUZZ_JOBS:-8}" --target "${targets[@]}"

seconds=${1:-}
[ -n "$seconds" ] || exit 0
runs=build/fuzz/runs
mkdir -p "$runs"
# Small settings databases to start from (when the sqlite3 shell is there).
settings_seeds="$runs/settings-seeds"
mkdir -p "$settings_seeds"
if command -v sqlite3 >/dev/null 2>&1 && [ ! -s "$settings_seeds/store.db" ]; then
  sqlite3 "$settings_seeds/store.db" "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);
    PRAGMA user_version = 1; INSERT INTO settings VALUES ('ShowReviewGameLaunch', 1, 3), ('volume', 2, 0.5),
    ('PauseSoundSetting', 3, 'True'), ('odd', 3, 7);"
  sqlite3 "$settings_seeds/newer.db" "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, extra);
    PRAGMA user_version = 2; INSERT INTO settings VALUES ('ShowReviewGameLaunch', 1, 2147483647, NULL);"
fi
seed_dir() {  # target -> folder of starting inputs
  case "$1" in
    fuzz_level_reader) echo tests/fuzz/level-seeds assets/levels ;;
    fuzz_flow_level_reader) echo assets/levels ;;
    fuzz_word_list) echo assets/lang ;;
    fuzz_remote_config) echo tests/fuzz/remote-config-seeds ;;
    fuzz_settings_db) echo "$settings_seeds" ;;
  esac
}
for target in "${targets[@]}"; do
  corpus="$runs/$target-corpus"
  mkdir -p "$corpus"
  seeds=$(seed_dir "$target")
  # Logs and SQLite chatter of the readers go to /dev/null; libFuzzer's own report stays.
  build/fuzz/"$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 -close_fd_mask=2 -print_final_stats=1 \
    -artifact_prefix="$runs/$target-" "$corpus" $seeds >"$runs/$target.log" 2>&1 &
done
wait
for target in "${targets[@]}"; do
  echo "== $target"
  grep -E '^stat::|ERROR|crash-|timeout-|oom-' "$runs/$target.log" || true
done
