#!/usr/bin/env bash
# gallery.sh BUILD OUTDIR : the window gallery from an existing Release build (no reconfigure).
set -euo pipefail
cd /work/wt/military
BUILD=$1; OUT=$2
log=$(mktemp)
"$BUILD"/tools/devserver/devserver --port 0 --http-port 0 >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 1 100); do grep -q 'game_port=' "$log" && break; sleep 0.05; done
ports=$(grep -m1 -o 'game_port=[0-9]* http_port=[0-9]*' "$log")
game_port=${ports#game_port=}; game_port=${game_port%% *}
http_port=${ports##*http_port=}
export CLIENT_DEVELOPMENT=true CLIENT_MEDIA_RECORDER_STAND_IN=true CLIENT_GAME_SERVER_PORT=$game_port
for key in verify_url:verify act_url:lock notice_url:notice loginstatus_url:loginstatus event_url:event \
           gm_report_url:gm_report voice_url:voice/ dev_control_url:dev/ channel_kit_store:store/pay; do
  name=${key%%:*}; path=${key#*:}
  export "CLIENT_${name^^}=http://127.0.0.1:$http_port/$path"
done
time "$BUILD"/src/app/client --gallery "$OUT"
