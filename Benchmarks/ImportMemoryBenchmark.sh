#!/usr/bin/env bash
# The memory of a large CSV import from Python, in the editor as users run it: a 100,000-row CSV
# (about 23 MB, a struct of 20 members: ints, floats and strings with commas and quotes in turn)
# read as one Python text and filled into a data table with
# `unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string`. Prints the resident memory
# at start, its peak above the start (the Python text, the import's transient copies and the
# finished table), the memory kept after the import, and the peak against the file's size; the
# target is a peak at most 5 times the file, and a kept memory near the text and the table.
#
#   Benchmarks/ImportMemoryBenchmark.sh [build folder, default build-release] [rows, default 100000]
#
# The build folder holds a built editor (a Release build, as the top-level README makes it).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(realpath -m "${1:-$ROOT/build-release}")"
ROWS="${2:-100000}"

EDITOR="$BUILD/bin/kestrix-editor"
[ -x "$EDITOR" ] || { echo "no editor at $EDITOR: build the folder first" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/import_memory.py" <<PYTHON
import os
import unreal

ROWS = $ROWS
CSV_PATH = "$WORK/rows.csv"
KINDS = ["int", "float", "string"]
MEMBERS = 20


def status(key):
    with open("/proc/self/status") as lines:
        for line in lines:
            if line.startswith(key + ":"):
                return int(line.split()[1]) / 1024.0


def cell(kind, row, member):
    if kind == "int":
        return str(row * 7 + member)
    if kind == "float":
        return f"{(row + member) * 0.25:.2f}"
    return f'"row {row}, ""member"" {member}"'


def write_csv():
    names = [f"Member{member}" for member in range(MEMBERS)]
    with open(CSV_PATH, "w", newline="") as out:
        out.write("---," + ",".join(names) + "\r\n")
        for row in range(ROWS):
            cells = [cell(KINDS[member % 3], row, member) for member in range(MEMBERS)]
            out.write(f"Row_{row}," + ",".join(cells) + "\r\n")


structs = unreal.PythonStructLib
struct = unreal.new_object(unreal.UserDefinedStruct, name="S_ImportMemory")
for member in range(MEMBERS):
    assert structs.add_variable(struct, KINDS[member % 3], "", None, 0, False, f"Member{member}")
table = unreal.new_object(unreal.DataTable, name="DT_ImportMemory")
table.set_editor_property("row_struct", struct)
write_csv()
file_mib = os.path.getsize(CSV_PATH) / 1048576.0

# The peak is counted from here: the text read, the import, the table.
with open("/proc/self/clear_refs", "w") as clear:
    clear.write("5")
start = status("VmRSS")
with open(CSV_PATH, encoding="utf-8", newline="") as source:
    text = source.read()
assert unreal.DataTableFunctionLibrary.fill_data_table_from_csv_string(table, text)
peak = status("VmHWM") - start
kept = status("VmRSS") - start
assert len(unreal.DataTableFunctionLibrary.get_data_table_row_names(table)) == ROWS
del text
kept_without_text = status("VmRSS") - start
print(f"Import of {ROWS} rows, {file_mib:.1f} MiB: start {start:.0f} MiB, peak above it {peak:.0f} MiB "
      f"({peak / file_mib:.2f} times the file; target at most 5: {'met' if peak <= 5 * file_mib else 'missed'}), "
      f"kept after the import {kept:.0f} MiB with the Python text, {kept_without_text:.0f} MiB without it")
PYTHON
"$EDITOR" "$WORK/Project" -Quiet > /dev/null
"$EDITOR" "$WORK/Project" -ExecutePythonScript="$WORK/import_memory.py" 2>&1 | grep -E "Import of|Error|Traceback" || true
