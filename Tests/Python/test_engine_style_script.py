"""A script in the engine's own style runs here as it would in the editor: engine content, positional
struct constructors, enum spellings with their prefixes, script names and attributes."""
import pathlib

FIXTURES = pathlib.Path(__file__).resolve().parents[1] / "Fixtures"
SCRIPT = FIXTURES / "Scripts" / "engine_style_scene.py"
PEDESTAL = pathlib.Path(__file__).resolve().parents[2] / "Resources" / "DefaultPythonSource" / "KX" / "Kestrix" / "Meshes" / "Pedestal.obj"


def test_a_scene_script_written_for_the_editor_runs_unchanged(editor_report, tmp_path):
    report, out = editor_report(tmp_path / "Project", f"{SCRIPT} {PEDESTAL}", with_output=True)
    assert report == {
        "cube_exists": True,
        "cube": "/Engine/BasicShapes/Cube.Cube",
        "cube_lods": 1,
        "rotations": [[0.0, 0.0, 0.0], [0.0, 0.0, 30.0], [0.0, 0.0, 60.0], [0.0, 0.0, 90.0]],
        "wired": True,
        "shading_model": "MSM_UNLIT",
        "constant": [1.0, 0.0, 0.0, 1.0],
        "imported": ["/Game/EngineStyle/Pedestal.Pedestal"],
        "read_only_refused": True,
    }
    assert ": Error: " not in out and "Traceback" not in out
