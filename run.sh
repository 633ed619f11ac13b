#!/usr/bin/env bash
# Set up, build the program alone and start Rollwise.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh rollwise
exec ./build/rollwise "$@"
