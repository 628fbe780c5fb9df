"""Runs the end-to-end suite with pytest inside the headless editor: every test, or the tests
named by the arguments (pytest node ids relative to this folder, such as test_x.py::test_y)."""
import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
targets = [os.path.join(HERE, node) for node in sys.argv[1:]] or [HERE]
code = pytest.main(targets + ["-q", "-s", "-p", "no:cacheprovider", "-o", "console_output_style=classic"])
if code != 0:
    raise SystemExit(int(code))
