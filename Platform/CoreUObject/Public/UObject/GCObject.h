#pragma once
#include "UObject/UObjectGlobals.h"

// A C++ holder of object references: while it exists, every garbage collection asks it for the
// objects it keeps alive.
class COREUOBJECT_API FGCObject
{
public:
	FGCObject();
	virtual ~FGCObject();
	FGCObject(const FGCObject&);
	FGCObject& operator=(const FGCObject&) { return *this; }

	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	virtual FString GetReferencerName() const { return TEXT("FGCObject"); }

	// Every live holder, in the order they were made.
	static const TArray<FGCObject*>& GetAllReferencers();
};
