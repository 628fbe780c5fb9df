"""Runs the end-to-end suite with pytest inside the headless editor."""
import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
code = pytest.main([HERE, "-q", "-s", "-p", "no:cacheprovider", "-o", "console_output_style=classic"] + sys.argv[1:])
if code != 0:
    raise SystemExit(int(code))
