#!/usr/bin/env bash
# Set up, build and start Rollwise.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
exec ./build/rollwise "$@"
