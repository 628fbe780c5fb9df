#!/usr/bin/env bash
# Regenerates docs/ExampleTool.png, the picture of the example tool of the default content that the
# README shows: builds the editor, then has it picture the tool on a fresh project.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/Scripts/install-deps.sh"
BUILD="$ROOT/build-docs"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIX_TESTS=OFF -DKESTRIX_SANITIZE=OFF
cmake --build "$BUILD" --target kestrix-editor

PROJECT="$(mktemp -d)"
trap 'rm -rf "$PROJECT"' EXIT
mkdir -p "$ROOT/docs"
"$BUILD/bin/kestrix-editor" "$PROJECT/Demo" -Quiet \
  -SnapshotTool="$PROJECT/Demo/KX/Kestrix/Python/Example/ExampleTool.json" -SnapshotSize=480x420 \
  -SnapshotOut="$ROOT/docs/ExampleTool.png"
