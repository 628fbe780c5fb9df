#!/usr/bin/env bash
# Installs, builds and runs the headless editor on a fresh demo project: the first start
# copies the default content into the project and writes its settings, then the example
# script runs in the editor's Python.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$ROOT/Scripts/install-deps.sh"
cmake -S "$ROOT" -B "$ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRIX_TESTS=OFF -DKESTRIX_SANITIZE=OFF
cmake --build "$ROOT/build" --target kestrix-editor

DEMO="$ROOT/build/DemoProject"
rm -rf "$DEMO"
"$ROOT/build/bin/kestrix-editor" "$DEMO" \
  -ExecutePythonScript="$DEMO/KX/Kestrix/Python/kestrix_example.py" -Frames=10
echo
echo "== The example tool window, driven as a user would; its commands print what they saw:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_example_tool.py" | grep '^LogPython: '
echo
echo "== A scene in the editor world: actors, folders, traces and a viewport picture:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_world.py $DEMO/viewport.png" | grep '^LogPython: '
echo
echo "== A texture made from bytes, drawn into a render target saved as a PNG file:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_texture.py $DEMO/render_target.png" | grep '^LogPython: '
echo
echo "== A struct and a data table built from the example CSV file, one cell edited:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" \
  -ExecutePythonScript="$ROOT/Scripts/demo_data_table.py $DEMO/KX/Kestrix/Python/Example/ExampleItems.csv" | grep '^LogPython: '
echo
echo "== A small landscape: its heightmap edited into a hill, read back, traced and pictured:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_landscape.py $DEMO/landscape.png" | grep '^LogPython: '
echo
echo "== A material built by a script: its connections, JSON report, shader maps and HLSL:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_material.py" | grep '^LogPython: '
echo
echo "== Assets saved in one session, moved (leaving redirectors), then found again by a restarted editor:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_assets.py create" | grep '^LogPython: '
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ExecutePythonScript="$ROOT/Scripts/demo_assets.py inspect" | grep '^LogPython: '
echo
echo "== The pedestal mesh of the default content imported, edited, counted; a procedural ramp made an asset:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" \
  -ExecutePythonScript="$ROOT/Scripts/demo_mesh.py $DEMO/KX/Kestrix/Meshes/Pedestal.obj" | grep '^LogPython: '
echo
echo "== Default content copied into $DEMO/KX:"
(cd "$DEMO" && find KX -type f | sort)
echo
echo "== Settings written to $DEMO/KX/Kestrix/Config/Config.ini:"
cat "$DEMO/KX/Kestrix/Config/Config.ini"
echo
echo "== The toolbar with the section the plug-in added, and its menus:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -Quiet -ShowMenu=Toolbar
echo
echo "== The content browser's menu of two selected assets, and one of its entries run on them:"
"$ROOT/build/bin/kestrix-editor" "$DEMO" -ShowMenu=ContentBrowser.Assets \
  -Selection=/Game/Props/Chair.Chair,/Game/Props/Table.Table -Choose="Print Selected Assets" | grep -v "^LogTemp: \|^LogInit: \|^VadadiDO: "
