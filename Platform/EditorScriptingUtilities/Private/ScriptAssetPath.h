#pragma once
#include "CoreMinimal.h"

// The path a script's asset path stands for: a package name or an object path as it stands, or
// the path inside a reference to either as the editor copies it ("StaticMesh'/Game/A/B.B'"), read
// by FPackageName::ExportTextPathToObjectPath. Quotes in the object name inside a reference's path
// are part of that name only where an object or an asset bears the path ("Material'/Game/A/B.It's'"
// of the asset "It's"). Any other such reference ("Blueprint'/Game/A/B.B'junk'",
// "Material'/Game/A/B.B''") cannot be told from a reference with text after its closing quote: it
// is no reference, and the text stands as it is, which is no valid package name.
FString ScriptAssetPathToObjectPath(const FString& AssetPath);
