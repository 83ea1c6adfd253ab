#!/usr/bin/env bash
# Builds with clang, in Release and with warnings as errors, into
# build-clang-ci/, one target of each way the tree compiles a source: a
# computing library at -O2 (qd6_platform), a window library at -O1
# (qd6_ui_qt_start), a test executable at -O0 (platform_tests), each with
# the precompiled header it shares with its kind, and libStrakon.so with its
# hidden symbols. Clang refuses a precompiled header made with other
# options than the source it serves (visibility, optimisation, macros),
# which GCC passes over in silence: this is what catches such a mismatch
# before the whole tree meets it. Installs clang when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
# With the argument "konfiguracja" only the packages and the configuration
# are done, with "budowa" only the build (CI configures first, then builds
# beside the tests); without one, both.
krok="${1:-}"
if [ "$krok" != budowa ]; then
  if ! dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q 'install ok installed'; then
    sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends clang
  fi
  CC=clang CXX=clang++ cmake -S . -B build-clang-ci -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQD6_BUILD_BENCH=OFF > /dev/null
fi
if [ "$krok" != konfiguracja ]; then
  cmake --build build-clang-ci -j"$(nproc)" --target Strakon qd6_platform qd6_ui_qt_start platform_tests
fi
