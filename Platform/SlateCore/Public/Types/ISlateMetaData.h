#pragma once
#include "CoreMinimal.h"

// Data a widget carries for whoever built it. Types identify themselves by name, so a widget's
// metadata is found by type without run-time type information, as the engine does.
class SLATECORE_API ISlateMetaData
{
public:
	virtual ~ISlateMetaData() {}

	template <class MetaDataType>
	bool IsOfType() const
	{
		return IsOfTypeImpl(MetaDataType::GetTypeId());
	}

protected:
	virtual bool IsOfTypeImpl(const FName& Type) const { return false; }
};

// Declares a metadata type derived from BaseType: its type id and the type test.
#define SLATE_METADATA_TYPE(TYPE, BASE) \
	static const FName& GetTypeId() { static const FName Type(TEXT(#TYPE)); return Type; } \
	virtual bool IsOfTypeImpl(const FName& Type) const override { return GetTypeId() == Type || BASE::IsOfTypeImpl(Type); }
