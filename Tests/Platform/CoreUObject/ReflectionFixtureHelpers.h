#pragma once
#include "ReflectionFixture.h"
#include "UObject/UnrealType.h"
#include <stdexcept>
#include <string>

// The fixture class's property of that name. A missing one ends the test as failed (GoogleTest
// reports the exception) rather than hand out a null property.
inline FProperty* FixtureProperty(const TCHAR* Name)
{
	FProperty* Property = UReflectionFixture::StaticClass()->FindPropertyByName(Name);
	if (!Property)
	{
		throw std::runtime_error(std::string("the fixture class has no property ") + Name);
	}
	return Property;
}
