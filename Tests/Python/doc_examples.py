"""The examples of the repository's documents: their fenced blocks, and the Python ones run as a
user would run them, each in a namespace of its own inside the editor."""
import re
import traceback

import editor_host
import unreal

FENCE = re.compile(r"^```(\w*)\n(.*?)^```$", re.MULTILINE | re.DOTALL)


def fenced_blocks(document, language):
    """(line of the opening fence, text) of every block of the document fenced with this language."""
    text = document.read_text(encoding="utf-8")
    return [(text.count("\n", 0, match.start()) + 1, match.group(2))
            for match in FENCE.finditer(text) if match.group(1) == language]


def table_under(document, heading):
    """The cells of the rows of the first table after the heading line, header row and rule left out."""
    lines = document.read_text(encoding="utf-8").splitlines()
    rows = []
    for line in lines[lines.index(heading) + 1:]:
        if line.startswith("|"):
            rows.append([cell.strip() for cell in line.strip("|").split("|")])
        elif rows:
            break
    return rows[2:]


def quoted(cell):
    """The texts in backticks in a table cell."""
    return re.findall(r"`([^`]+)`", cell)


def run_python_blocks(document, shared=False):
    """Runs every Python block of the document in order, each in a namespace of its own or, when
    shared, all in one as in one console session; what went wrong, one text per block: the
    exception it raised or the Error lines it logged."""
    blocks = fenced_blocks(document, "python")
    assert blocks, f"{document.name} holds no Python example"
    failures = []
    session = {"__name__": "__main__", "unreal": unreal}
    for line, source in blocks:
        editor_host.clear_log()
        try:
            namespace = session if shared else {"__name__": "__main__", "unreal": unreal}
            exec(compile(source, f"{document.name} block at line {line}", "exec"), namespace)
        except Exception:
            failures.append(f"{document.name} line {line} raised:\n{traceback.format_exc()}")
        errors = [text for _, verbosity, text in editor_host.log_lines() if verbosity == "Error"]
        if errors:
            failures.append(f"{document.name} line {line} logged errors:\n" + "\n".join(errors))
    return failures
