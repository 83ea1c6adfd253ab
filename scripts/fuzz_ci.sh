#!/usr/bin/env bash
# Builds with clang and libFuzzer (Debian: clang, libclang-rt-14-dev, only
# those missing are installed) the fuzz targets whose libraries are the
# lowest of the tree, into build-fuzz-ci/: what CI asks of clang.
set -euo pipefail
cd "$(dirname "$0")/.."
# With the argument "konfiguracja" only the packages and the configuration
# are done, with "budowa" only the build (CI configures first, then builds
# beside the tests); without one, both.
krok="${1:-}"
pkgs=(clang libclang-rt-14-dev)
need=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ "$krok" != budowa ]; then
  if ((${#need[@]})); then
    sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
  fi
  CC=clang CXX=clang++ cmake -S . -B build-fuzz-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQD6_BUILD_FUZZ=ON -DQD6_BUILD_BENCH=OFF -DQD6_BUILD_TESTS=OFF
fi
if [ "$krok" != konfiguracja ]; then
  cmake --build build-fuzz-ci -j"$(nproc)" --target fuzz_rejestr fuzz_strakon fuzz_bitmapa fuzz_skrypt \
      fuzz_skala_kolorow fuzz_dokumentacja
fi
