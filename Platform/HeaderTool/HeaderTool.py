#!/usr/bin/env python3
"""The reflection code generator.

Reads the UCLASS/USTRUCT/UENUM/UPROPERTY/UFUNCTION/GENERATED_BODY markers (and dynamic delegate
declarations) of one C++ header and writes two files: <Name>.generated.h, which the header includes
and whose macros GENERATED_BODY expands to, and <Name>.gen.cpp, the registration code that builds the
classes, structs, enums, functions and properties into the package "/Script/<Module>" when the
module's library loads.

Anything it cannot represent is an error reported as "<file>:<line>: error: <message>", with exit
status 1; nothing is skipped silently. Preprocessor lines are not evaluated: every declaration is read,
as an editor build (WITH_EDITOR) compiles it; blocks under "#if !CPP" are read by this tool only.

Usage: HeaderTool.py --module <Name> --source-root <dir> --output <dir> <header>
"""

import argparse
import os
import sys

from HeaderTokens import HeaderToolError, Tokenize
from HeaderParser import Generator, HeaderParser
from HeaderWriter import WriteGeneratedHeader, WriteGeneratedCpp


def WriteIfChanged(Path, Text):
    if os.path.exists(Path):
        with open(Path, encoding='utf-8') as File:
            if File.read() == Text:
                return
    with open(Path, 'w', encoding='utf-8') as File:
        File.write(Text)


def Run(Module, SourceRoot, OutputDir, HeaderPath):
    HeaderPath = os.path.abspath(HeaderPath)
    RelativePath = os.path.relpath(HeaderPath, os.path.abspath(SourceRoot)).replace(os.sep, '/')
    Gen = Generator(Module, HeaderPath, RelativePath)
    with open(HeaderPath, encoding='utf-8') as File:
        Text = File.read()
    HeaderParser(Gen, Tokenize(Text)).Parse()
    for Decl in Gen.Classes + Gen.Structs:
        for Function in Decl.Functions:
            if Function.Name in [Other.Name for Other in Decl.Functions if Other is not Function]:
                raise HeaderToolError(Function.Line, f'The UFUNCTION {Function.Name} is declared twice (overloads are not supported)')
    if (Gen.Classes or Gen.Structs or Gen.Delegates) and f'#include "{Gen.Base}.generated.h"' not in Text:
        raise HeaderToolError(1, f'{Gen.Base}.h must include "{Gen.Base}.generated.h" as its last include')
    os.makedirs(OutputDir, exist_ok=True)
    WriteIfChanged(os.path.join(OutputDir, f'{Gen.Base}.generated.h'), WriteGeneratedHeader(Gen))
    WriteIfChanged(os.path.join(OutputDir, f'{Gen.Base}.gen.cpp'), WriteGeneratedCpp(Gen))


def Main():
    Parser = argparse.ArgumentParser(description='Writes the reflection registration code of a C++ header.')
    Parser.add_argument('--module', required=True, help='module name; types go to the package /Script/<module>')
    Parser.add_argument('--source-root', required=True, help='folder that module-relative paths start from')
    Parser.add_argument('--output', required=True, help='folder for <Name>.generated.h and <Name>.gen.cpp')
    Parser.add_argument('header')
    Arguments = Parser.parse_args()
    try:
        Run(Arguments.module, Arguments.source_root, Arguments.output, Arguments.header)
    except HeaderToolError as Error:
        print(f'{Arguments.header}:{Error.line}: error: {Error.message}', file=sys.stderr)
        return 1
    except OSError as Error:
        print(f'{Arguments.header}:1: error: {Error}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(Main())
