#!/usr/bin/env bash
# Installs what the build needs (when missing), then configures and builds
# into build/. Sourced by run.sh and test.sh with the target to build:
# "rollwise" (the program alone) or "all" (the program, tests and
# benchmarks, also the default).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

PACKAGES=(g++ cmake make qt6-base-dev qt6-multimedia-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation libgl1-mesa-dev locales-all)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_TARGET="${1:-all}"
JOBS=$(nproc)
echo "Configuring build/ ..."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
echo "Building $BUILD_TARGET ..."
cmake --build build -j "$JOBS" --target "$BUILD_TARGET"
