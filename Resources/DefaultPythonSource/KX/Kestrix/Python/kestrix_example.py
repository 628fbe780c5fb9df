"""An example tool script: reports what the editor's Python sees of the project."""
import os
import unreal


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    scripts = sorted(name for name in os.listdir(here) if name.endswith(".py"))
    unreal.log("Kestrix example: Python content folder {}".format(here))
    unreal.log("Kestrix example: scripts here: {}".format(", ".join(scripts)))
    return scripts


if __name__ == "__main__":
    main()
