#!/usr/bin/env bash
# Sets up a fresh machine, builds the client and the devserver optimised, starts the devserver
# on free loopback ports and runs the client against it in the development configuration.
# Extra arguments go to the client (for example --window or --snapshot out.png --frames 120).
# Without them the client signs in by itself with a development account (--auto-login) and walks
# the login road into the world: in a window when there is a display, else headless with a PNG
# snapshot of the last frame (road.png).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=${BUILD_DIR:-build-release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_BUILD_TESTS=OFF -DCLIENT_BUILD_BENCH=OFF
cmake --build "$BUILD" --target client devserver

if [ -n "${DEVSERVER_GAME_PORT:-}" ]; then
  # DEVSERVER_GAME_PORT=G DEVSERVER_HTTP_PORT=H: the devserver another client already runs on
  # those ports (a second player in the same world); no devserver of its own.
  game_port=$DEVSERVER_GAME_PORT
  http_port=${DEVSERVER_HTTP_PORT:?DEVSERVER_HTTP_PORT goes with DEVSERVER_GAME_PORT}
  [[ $game_port =~ ^[0-9]+$ && $http_port =~ ^[0-9]+$ ]] || { echo "devserver ports are numbers" >&2; exit 1; }
else
log=$(mktemp)
# DEVSERVER_SCENARIO=FILE scripts the devserver (tools/devserver/scenario.h; examples in
# tools/devserver/scenarios/).
"$BUILD"/tools/devserver/devserver --port 0 --http-port 0 ${DEVSERVER_SCENARIO:+--scenario "$DEVSERVER_SCENARIO"} >"$log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -f "$log"' EXIT
for _ in $(seq 1 100); do
  grep -q 'game_port=' "$log" && break
  sleep 0.05
done
ports=$(grep -m1 -o 'game_port=[0-9]* http_port=[0-9]*' "$log") || { cat "$log"; echo "devserver did not start" >&2; exit 1; }
game_port=${ports#game_port=}; game_port=${game_port%% *}
http_port=${ports##*http_port=}
fi
echo "devserver: game port $game_port, http port $http_port"

export CLIENT_DEVELOPMENT=true
# The stand-in microphone, so that voice messages can be recorded and sent.
export CLIENT_MEDIA_RECORDER_STAND_IN=true
export CLIENT_GAME_SERVER_PORT=$game_port
for key in verify_url:verify act_url:lock notice_url:notice loginstatus_url:loginstatus event_url:event \
           gm_report_url:gm_report voice_url:voice/ dev_control_url:dev/ channel_kit_store:store/pay; do
  name=${key%%:*}; path=${key#*:}
  export "CLIENT_${name^^}=http://127.0.0.1:$http_port/$path"
done
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  if [ -n "${DISPLAY:-}" ]; then
    args=(--window --auto-login player1)
  else
    args=(--snapshot road.png --frames 900 --auto-login player1)
  fi
fi
"$BUILD"/src/app/client "${args[@]}"
