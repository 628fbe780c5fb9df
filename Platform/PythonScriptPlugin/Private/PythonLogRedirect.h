#pragma once

// Sends Python's sys.stdout to the log at Log and sys.stderr at Error, one log line per text line.
void InstallPythonLogRedirect();
// Writes out any partial line still buffered.
void FlushPythonLogRedirect();
