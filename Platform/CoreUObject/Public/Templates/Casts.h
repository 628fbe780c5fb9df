/*
 * Down-casts reflected objects by checking their class at run time. Cast accepts the class or any
 * subclass, ExactCast accepts only the exact class, and CastChecked asserts instead of returning
 * null.
 */
#pragma once
#include "UObject/UObjectBaseUtility.h"

// A checked down-cast of objects: null when the object is not of the class.
template <typename To, typename From> To* Cast(From* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? (To*)Src : nullptr;
}
template <typename To, typename From> const To* Cast(const From* Src)
{
	return Src && Src->IsA(To::StaticClass()) ? (const To*)Src : nullptr;
}
template <typename To, typename From> To* ExactCast(From* Src)
{
	return Src && Src->GetClass() == To::StaticClass() ? (To*)Src : nullptr;
}

enum class ECastCheckedType : uint8 { NullAllowed, NullChecked };

template <typename To, typename From> To* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	// Null input passes only with NullAllowed; a non-null object of another class fails the check.
	if (!Src) { check(CheckType == ECastCheckedType::NullAllowed); return nullptr; }
	To* Result = Cast<To>(Src);
	check(Result);
	return Result;
}
