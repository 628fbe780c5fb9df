#pragma once
// The engine structs that Core declares, described for reflection: the compiler reads only the
// includes, the header tool also reads the declarations (which mirror the real members).
#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"
#include "NoExportTypes.generated.h"

#if !CPP

/** A vector in 3-D space: X, Y and Z. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector)
	double Z;
};

/** A rotation as a quaternion: X, Y, Z and W. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FQuat
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double Z;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Quat)
	double W;
};

/** Rotation, translation and per-axis scale. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FTransform
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Transform)
	FQuat Rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Transform)
	FVector Translation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Transform)
	FVector Scale3D;
};

/** A plane: its normal and the normal's dot product with a point on it. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FPlane : public FVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Plane)
	double W;
};

/** A point or size in whole numbers. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FIntPoint
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntPoint)
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntPoint)
	int32 Y;
};

/** A point in whole numbers in 3-D. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FIntVector
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntVector)
	int32 X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntVector)
	int32 Y;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = IntVector)
	int32 Z;
};

/** An axis-aligned box. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FBox
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Box)
	FVector Min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Box)
	FVector Max;

	UPROPERTY()
	uint8 IsValid;
};

/** A box and a sphere about the same origin. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FBoxSphereBounds
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = BoxSphereBounds)
	FVector Origin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = BoxSphereBounds)
	FVector BoxExtent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = BoxSphereBounds)
	double SphereRadius;
};

/** A vector in 2-D space: X and Y. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FVector2D
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector2D)
	double X;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Vector2D)
	double Y;
};

/** An orientation as pitch, yaw and roll in degrees. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FRotator
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Rotator)
	double Pitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Rotator)
	double Yaw;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Rotator)
	double Roll;
};

/** A colour with floating-point channels in linear space. */
USTRUCT(NoExport, BlueprintType)
struct FLinearColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = LinearColor)
	float A;
};

/** An 8-bit colour, stored blue, green, red, alpha. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FColor
{
	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 B;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 G;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 R;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = Color)
	uint8 A;
};

/** A globally unique identifier. */
USTRUCT(Immutable, NoExport, BlueprintType)
struct FGuid
{
	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 A;

	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 B;

	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 C;

	UPROPERTY(EditAnywhere, SaveGame, Category = Guid)
	uint32 D;
};

/** The path of an asset and, optionally, of an object inside it. */
USTRUCT(NoExport, BlueprintType)
struct FSoftObjectPath
{
	UPROPERTY()
	FName AssetPathName;

	UPROPERTY()
	FString SubPathString;
};

#endif
