#!/bin/sh
# Plays the end-to-end scripts headless and writes their screenshots to DIR (default
# /tmp/zorvex-shots), for looking at the screens. Needs a built binary: ZORVEX (default
# build/release/zorvex).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/zorvex-shots}
bin=${ZORVEX:-$here/build/release/zorvex}
mkdir -p "$out"
# No outside request for the remote configuration while taking screenshots.
export ZORVEX_REMOTE_CONFIG_URL=${ZORVEX_REMOTE_CONFIG_URL:-https://127.0.0.1:9/ZorvexRC_Android.json}
for script in "$here"/tests/app/e2e/scripts/*.zvs; do
  name=$(basename "$script" .zvs)
  data=$(mktemp -d)
  sed "s|@OUT@|$out|g" "$script" > "$data/script.zvs"
  echo "== $name"
  "$bin" --headless --seed 7 --data-dir "$data/data" --script "$data/script.zvs" || echo "$name failed"
  rm -rf "$data"
done
echo "shots in $out"
