"""Assets of every kind with seeded random values, saved by one editor and loaded by the next: every
property comes back exactly, a reference to an asset saved after its referrer comes back, and a
reference that no file holds comes back as None with a Warning.

KESTRIX_ROUND_TRIP_SEED and KESTRIX_ROUND_TRIP_CASES choose the seed and the number of cases, so that
a longer run is one command; a failure names the seed that shows it."""
import json
import os
from pathlib import Path

import pytest

import unreal

if not hasattr(unreal, "EditorAssetLibrary") or not hasattr(unreal, "PythonDataTableLib"):
    pytest.skip("the editor's asset library or the data-table library is not exposed to Python", allow_module_level=True)

SEED = int(os.environ.get("KESTRIX_ROUND_TRIP_SEED", "2026"))
CASES = int(os.environ.get("KESTRIX_ROUND_TRIP_CASES", "240"))
HERE = Path(__file__).resolve().parent


def script(call):
    return f"import sys\nsys.path.insert(0, {str(HERE)!r})\nimport round_trip_cases\nround_trip_cases.{call}\n"


def differences(expected, loaded, where=""):
    """Where the two values differ, one line each."""
    if isinstance(expected, dict) and isinstance(loaded, dict):
        found = [f"{where}: {key!r} is missing after the load" for key in expected if key not in loaded]
        found += [f"{where}: {key!r} appears after the load" for key in loaded if key not in expected]
        for key in expected.keys() & loaded.keys():
            found += differences(expected[key], loaded[key], f"{where}/{key}")
        return found
    if isinstance(expected, list) and isinstance(loaded, list) and len(expected) == len(loaded):
        return [line for index, (a, b) in enumerate(zip(expected, loaded)) for line in differences(a, b, f"{where}[{index}]")]
    return [] if expected == loaded else [f"{where}: saved {str(expected)[:300]}, loaded {str(loaded)[:300]}"]


def test_every_property_of_every_asset_kind_comes_back_after_a_restart(run_editor, tmp_path):
    project = tmp_path / "Project"
    saved, loaded = tmp_path / "saved.json", tmp_path / "loaded.json"
    reproduce = f"KESTRIX_ROUND_TRIP_SEED={SEED} KESTRIX_ROUND_TRIP_CASES={CASES}"

    code, out, _ = run_editor("-ExecutePythonScript=" + script(f"build({SEED}, {CASES}, {str(saved)!r})"), project=project)
    assert code == 0 and saved.is_file(), f"{reproduce}: building the cases failed\n{out[-6000:]}"
    warnings = [line for line in out.splitlines() if ": Warning: " in line]
    cases = json.loads(saved.read_text())
    for case in cases:
        for path in case["lost"]:
            assert any(path in line and "is saved as None" in line for line in warnings), f"{reproduce}: no Warning names {path}"
    assert not [line for line in warnings if "M_SavedLater" in line and "is saved as None" in line], f"{reproduce}: a reference to an asset saved later is kept"

    code, out, _ = run_editor("-ExecutePythonScript=" + script(f"load({str(saved)!r}, {str(loaded)!r})"), project=project)
    assert code == 0 and loaded.is_file(), f"{reproduce}: loading the cases failed\n{out[-6000:]}"
    for index, (case, contents) in enumerate(zip(cases, json.loads(loaded.read_text()))):
        found = differences(case["expected"], contents)
        assert not found, f"{reproduce}: case {index} ({case['kind']}) differs after the load:\n" + "\n".join(found[:20])
