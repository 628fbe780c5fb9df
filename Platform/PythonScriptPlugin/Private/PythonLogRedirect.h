#pragma once

// Sends Python's sys.stdout to the log at Log, sys.stderr at Error and Python's warnings at
// Warning, one log line per text line.
void InstallPythonLogRedirect();
// Writes out any partial line still buffered.
void FlushPythonLogRedirect();
