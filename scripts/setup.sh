#!/usr/bin/env bash
# Installs the Debian packages the client, the devserver, the tests and the benchmarks need.
# Idempotent: asks apt only for what is missing, and updates the package lists once before that.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ ccache pkg-config clang mold
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # the scripted-client baseline of the table benchmark
  libluajit-5.1-dev
  # runtime libraries
  libmsgpack-cxx-dev libsimdjson-dev nlohmann-json3-dev libasio-dev
  libcurl4-openssl-dev libssl-dev libsqlite3-dev libpugixml-dev
  libspdlog-dev libcpp-httplib-dev libpng-dev
  # window, images, text, sound
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-wqy-microhei
  # a display for the window on machines without one
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
