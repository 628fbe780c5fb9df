#pragma once
// How a data table reads one cell's text, shared by the CSV and JSON imports and the cell write.
#include "CoreMinimal.h"

class FProperty;

// The log of data tables: their imports, and the rows and structs a load could not read.
DECLARE_LOG_CATEGORY_EXTERN(LogDataTable, Log, All);

namespace DataTableCells
{
	// Whether the text holds a NUL character, which would cut it short wherever it is read as a C string.
	bool HasNulCharacter(const FString& Text);
	// Reads the text into the value of the property; the problem, empty when the text was read entirely.
	// String, name and text cells take the text exactly as it is (a text cell unless the whole text is one text macro).
	// A struct text naming members the struct lacks sets the members it knows, as the engine's import
	// does, and is still a problem naming the others; bOutWritten tells that the value holds the import.
	FString ImportCellText(const FString& Text, const FProperty* Property, void* Value, bool* bOutWritten = nullptr);
}
