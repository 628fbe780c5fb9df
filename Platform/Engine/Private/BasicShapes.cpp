/*
 * Builds four static meshes in memory (a cube, a plane, a sphere and a cylinder) from generated
 * triangles. Each Build function adds vertices to an FShapeBuilder and joins them with triangles.
 * AddTriangle fixes each triangle's winding from an outward hint, so callers need not order the
 * corners. MakeShape wraps the positions and indices in a public mesh under /Engine/BasicShapes.
 * CreateBasicShapes returns at once when the cube already exists, so later calls make nothing.
 */
#include "BasicShapes.h"
#include "Engine/StaticMesh.h"
#include "UObject/Package.h"
#include <numbers>

namespace
{
	// Collects triangles of a closed or open shape; each triangle is turned to face Outward.
	struct FShapeBuilder
	{
		TArray<FVector3f> Positions;
		TArray<uint32> Indices;

		uint32 AddVertex(const FVector& Position)
		{
			Positions.Add(FVector3f(Position));
			return (uint32)(Positions.Num() - 1);
		}

		// Swaps B and C when the normal (C−A)×(B−A) points against Outward. For the plane's A, B,
		// C with the up hint, (100,100,0)×(100,0,0) has z = −10000, so the triangle is emitted as
		// A, C, B. A degenerate triangle has a zero normal and is kept as given.
		void AddTriangle(uint32 A, uint32 B, uint32 C, const FVector& Outward)
		{
			const FVector PA(Positions[(int32)A]);
			const FVector Normal = (FVector(Positions[(int32)C]) - PA) ^ (FVector(Positions[(int32)B]) - PA);
			if ((Normal | Outward) < 0.0) { std::swap(B, C); }
			Indices.Append({ A, B, C });
		}

		// Splits the quad along the A–C diagonal. The corners must run in order around the face,
		// in either direction, or the two triangles overlap instead of covering the face.
		void AddQuad(uint32 A, uint32 B, uint32 C, uint32 D, const FVector& Outward)
		{
			AddTriangle(A, B, C, Outward);
			AddTriangle(A, C, D, Outward);
		}
	};

	// Every shape fits a 100-unit box centred on the origin. Round shapes use 32 segments around,
	// and the sphere uses 16 bands from pole to pole.
	constexpr double HalfSize = 50.0;
	constexpr int32 RoundSegments = 32;
	constexpr int32 SphereRings = 16;

	FShapeBuilder BuildCube()
	{
		FShapeBuilder Shape;
		uint32 Corners[8];
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			// Bits 0, 1 and 2 of the corner index pick the sign on X, Y and Z. For example, corner
			// 6 (binary 110) is (−50, 50, 50).
			Corners[Corner] = Shape.AddVertex(FVector((Corner & 1) ? HalfSize : -HalfSize, (Corner & 2) ? HalfSize : -HalfSize, (Corner & 4) ? HalfSize : -HalfSize));
		}
		// Each face: four corners in order around it, and its outward direction.
		const int32 Faces[6][4] = { { 0, 2, 6, 4 }, { 1, 3, 7, 5 }, { 0, 1, 5, 4 }, { 2, 3, 7, 6 }, { 0, 1, 3, 2 }, { 4, 5, 7, 6 } };
		const FVector Outward[6] = { FVector(-1, 0, 0), FVector(1, 0, 0), FVector(0, -1, 0), FVector(0, 1, 0), FVector(0, 0, -1), FVector(0, 0, 1) };
		for (int32 Face = 0; Face < 6; ++Face)
		{
			Shape.AddQuad(Corners[Faces[Face][0]], Corners[Faces[Face][1]], Corners[Faces[Face][2]], Corners[Faces[Face][3]], Outward[Face]);
		}
		return Shape;
	}

	FShapeBuilder BuildPlane()
	{
		FShapeBuilder Shape;
		const uint32 A = Shape.AddVertex(FVector(-HalfSize, -HalfSize, 0.0));
		const uint32 B = Shape.AddVertex(FVector(HalfSize, -HalfSize, 0.0));
		const uint32 C = Shape.AddVertex(FVector(HalfSize, HalfSize, 0.0));
		const uint32 D = Shape.AddVertex(FVector(-HalfSize, HalfSize, 0.0));
		Shape.AddQuad(A, B, C, D, FVector::UpVector);
		return Shape;
	}

	FVector RingPoint(int32 Segment, double Radius, double Z)
	{
		const double Angle = 2.0 * std::numbers::pi * Segment / RoundSegments;
		return FVector(Radius * std::cos(Angle), Radius * std::sin(Angle), Z);
	}

	FShapeBuilder BuildSphere()
	{
		FShapeBuilder Shape;
		const uint32 Bottom = Shape.AddVertex(FVector(0.0, 0.0, -HalfSize));
		TArray<uint32> Rings;
		// Rings 1 to 15 sit at the polar angle pi*Ring/16, measured from the bottom pole. Each
		// ring has 32 vertices, so Rings holds 480 entries, and the poles are separate vertices.
		for (int32 Ring = 1; Ring < SphereRings; ++Ring)
		{
			const double Polar = std::numbers::pi * Ring / SphereRings;
			for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
			{
				Rings.Add(Shape.AddVertex(RingPoint(Segment, HalfSize * std::sin(Polar), -HalfSize * std::cos(Polar))));
			}
		}
		const uint32 Top = Shape.AddVertex(FVector(0.0, 0.0, HalfSize));
		// The modulo wraps segment 32 back to 0, which closes each ring.
		auto At = [&Rings](int32 Ring, int32 Segment) { return Rings[(Ring - 1) * RoundSegments + Segment % RoundSegments]; };
		// On a sphere centred at the origin, the centroid of a face points outward, so it serves
		// as the outward hint.
		auto Centroid = [&Shape](uint32 A, uint32 B, uint32 C) { return (FVector(Shape.Positions[(int32)A]) + FVector(Shape.Positions[(int32)B]) + FVector(Shape.Positions[(int32)C])) / 3.0; };
		for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
		{
			Shape.AddTriangle(Bottom, At(1, Segment), At(1, Segment + 1), Centroid(Bottom, At(1, Segment), At(1, Segment + 1)));
			Shape.AddTriangle(Top, At(SphereRings - 1, Segment), At(SphereRings - 1, Segment + 1), Centroid(Top, At(SphereRings - 1, Segment), At(SphereRings - 1, Segment + 1)));
			for (int32 Ring = 1; Ring + 1 < SphereRings; ++Ring)
			{
				const uint32 A = At(Ring, Segment), B = At(Ring, Segment + 1), C = At(Ring + 1, Segment + 1), D = At(Ring + 1, Segment);
				Shape.AddQuad(A, B, C, D, Centroid(A, B, C));
			}
		}
		return Shape;
	}

	FShapeBuilder BuildCylinder()
	{
		FShapeBuilder Shape;
		const uint32 BottomCentre = Shape.AddVertex(FVector(0.0, 0.0, -HalfSize));
		const uint32 TopCentre = Shape.AddVertex(FVector(0.0, 0.0, HalfSize));
		TArray<uint32> Bottom;
		TArray<uint32> Top;
		for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
		{
			Bottom.Add(Shape.AddVertex(RingPoint(Segment, HalfSize, -HalfSize)));
			Top.Add(Shape.AddVertex(RingPoint(Segment, HalfSize, HalfSize)));
		}
		for (int32 Segment = 0; Segment < RoundSegments; ++Segment)
		{
			const int32 Next = (Segment + 1) % RoundSegments;
			// The sum of the two unit rim directions points at the middle of the side quad, which
			// gives its outward hint.
			const FVector Radial = RingPoint(Segment, 1.0, 0.0) + RingPoint(Next, 1.0, 0.0);
			Shape.AddQuad(Bottom[Segment], Bottom[Next], Top[Next], Top[Segment], Radial);
			Shape.AddTriangle(BottomCentre, Bottom[Segment], Bottom[Next], FVector::DownVector);
			Shape.AddTriangle(TopCentre, Top[Segment], Top[Next], FVector::UpVector);
		}
		return Shape;
	}

	void MakeShape(const TCHAR* Name, const FShapeBuilder& Shape)
	{
		const FString PackageName = FString(TEXT("/Engine/BasicShapes/")) + Name;
		UPackage* Package = CreatePackage(*PackageName);
		// Engine content comes with every editor, as if loaded from the engine's files: saved
		// assets may refer to it.
		Package->ClearPackageFlags(PKG_NewlyCreated);
		UStaticMesh* Mesh = NewObject<UStaticMesh>(Package, FName(Name), RF_Public | RF_Standalone | RF_MarkAsRootSet);
		Mesh->SetLODGeometry(0, Shape.Positions, Shape.Indices, {});
		Mesh->InitResources();
	}
}

void CreateBasicShapes()
{
	if (FindObject<UStaticMesh>(nullptr, TEXT("/Engine/BasicShapes/Cube.Cube"))) { return; }
	MakeShape(TEXT("Cube"), BuildCube());
	MakeShape(TEXT("Plane"), BuildPlane());
	MakeShape(TEXT("Sphere"), BuildSphere());
	MakeShape(TEXT("Cylinder"), BuildCylinder());
}
