#!/usr/bin/env bash
# Installs what the build needs (Debian packages, only those missing), then
# configures and builds everything into build/ (programs in build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
# xvfb, openbox and xdotool: the real-window tests start their own X server
# and window manager and act on the windows as a user; zip and unzip are the
# ordinary packer the editor's archiving test hands the task files to.
# libxcb1-dev: the platform finds other programs' windows on the X display.
# qt6-translations-l10n: Qt's own dialogs in Polish. dpkg-dev and file: the
# Debian package's run-time dependencies (CPack's dpkg-shlibdeps);
# desktop-file-utils, libxml2-utils and shared-mime-info: the validators of
# the desktop entries and of the task files' MIME type; xdg-utils and
# libglib2.0-bin (gio): the desktop's own answer which program opens a task
# file; x11-utils: xprop and xwininfo, the window class and state the
# real-window tests read; lintian: the check of the Debian package (some
# seconds). python3 runs the link checks of the static libraries
# (scripts/cykle_bibliotek.py). libopenblas0-pthread: the BLAS of the
# factorisation, which takes calls from several threads at once (its
# alternative stands before the serial one).
pkgs=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core liblapack-dev xvfb xauth openbox xdotool
      poppler-utils netpbm zip unzip libsuitesparse-dev libmetis-dev libopenblas0-pthread liblz4-dev
      qt6-translations-l10n dpkg-dev file desktop-file-utils libxml2-utils shared-mime-info python3
      xdg-utils libglib2.0-bin x11-utils lintian)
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
# QD6_OSTRZEZENIA_BLEDAMI=1 (set by CI) makes every compiler warning an
# error, so that the build stays free of them.
opcje=()
[ "${QD6_OSTRZEZENIA_BLEDAMI:-0}" = 1 ] && opcje+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${opcje[@]}"
cmake --build build -j"$(nproc)"
