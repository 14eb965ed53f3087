#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings Natural Earth's coastlines and countries (public domain), as the world-atlas npm
# package ships them in TopoJSON, into tools/mapmaker/node_modules. Only the map maker reads
# them; building or running the lesson fetches nothing.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund
