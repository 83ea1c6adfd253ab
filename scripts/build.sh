#!/usr/bin/env bash
# Installs what the build needs (Debian packages, only those missing), then
# configures and builds everything into build/ (programs in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
# xvfb, openbox and xdotool: the real-window tests start their own X server
# and window manager and act on the windows as a user; zip and unzip are the
# ordinary packer the editor's archiving test hands the task files to.
pkgs=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      qt6-base-dev libgl-dev fonts-dejavu-core liblapack-dev xvfb xauth openbox xdotool
      poppler-utils netpbm zip unzip libsuitesparse-dev libmetis-dev libopenblas0-serial liblz4-dev)
need=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if ((${#need[@]})); then
  sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
