#pragma once
#include "CoreMinimal.h"

// The path a script's asset path stands for: a package name or an object path as it stands, or
// the path inside a reference to either as the editor copies it ("StaticMesh'/Game/A/B.B'"), read
// by FPackageName::ExportTextPathToObjectPath. A reference whose object name is the package's name,
// in any case as names compare, followed by a quote and more ("Blueprint'/Game/A/B.B'junk'",
// "Material'/Game/A/B.b''") reads as one with text after its closing quote unless an object or an
// asset bears that path: it is no reference then, and the text stands as it is, which is no valid
// package name. Quotes in any other name inside a reference ("Material'/Game/A/It's.It's'") are
// part of that name.
FString ScriptAssetPathToObjectPath(const FString& AssetPath);
