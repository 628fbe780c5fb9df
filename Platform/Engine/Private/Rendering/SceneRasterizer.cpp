/*
 * Draws a world into a flat-shaded colour picture in software. Render clears the caller's pixels
 * and a depth buffer, then visits every drawn primitive on visible levels. Each mesh instance's
 * triangles are moved into view space, culled when they face away, shaded by one fixed light,
 * clipped at the near plane and filled with a depth test. Afterwards the world's debug lines and
 * points can be plotted over the result, using a looser depth test so that lines lying on surfaces
 * still show. Each actor's base colour comes from a hash of its name.
 */
#include "Rendering/SceneRasterizer.h"
#include "Components/LineBatchComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/StaticMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
	// Twelve base colours. GetActorColor picks one by its name hash modulo the entry count.
	const FColor Palette[] = {
		FColor(230, 80, 60), FColor(70, 160, 230), FColor(90, 200, 90), FColor(240, 200, 60), FColor(170, 100, 220), FColor(60, 200, 200),
		FColor(240, 140, 40), FColor(220, 90, 160), FColor(140, 190, 60), FColor(100, 120, 240), FColor(200, 160, 120), FColor(180, 180, 180),
	};
	// Where the light comes from: above, a little from -X and -Y.
	const FVector LightDirection = FVector(-0.4, -0.3, 0.866).GetSafeNormal();
	// A face turned away from the light keeps 35% of its colour. A light dot product of 0.5 gives
	// 0.35 + 0.65 * 0.5 = 0.675.
	constexpr float MinBrightness = 0.35f;

	// A point in view space: X right, Y up, Z along the view.
	struct FViewPoint
	{
		float X, Y, Z;
	};

	// Where the view is and how points land on the picture.
	class FProjector
	{
	public:
		// In perspective, Scale is the focal length in pixels. A 90 degree FOV on an 800-pixel
		// width gives 400 / tan(45) = 400, so a point with X equal to Z lands on the right edge.
		// In orthographic mode Scale is pixels per world unit.
		FProjector(const FMinimalViewInfo& View, FIntPoint InSize) : Size(InSize), Eye(View.Location)
		{
			const FQuat Rotation = View.Rotation.Quaternion();
			Forward = Rotation.GetForwardVector();
			Right = Rotation.GetRightVector();
			Up = Rotation.GetUpVector();
			bPerspective = View.ProjectionMode == ECameraProjectionMode::Perspective;
			const double HalfFov = FMath::Clamp<double>(View.FOV, 1.0, 179.0) * 0.5 * std::numbers::pi / 180.0;
			Scale = bPerspective ? (Size.X * 0.5) / std::tan(HalfFov) : Size.X / FMath::Max<double>(View.OrthoWidth, 1.e-3);
		}

		FViewPoint ToView(const FVector& World) const
		{
			const FVector Offset = World - Eye;
			return FViewPoint{ (float)(Offset | Right), (float)(Offset | Up), (float)(Offset | Forward) };
		}
		// Only rotates, with no eye offset, so it suits directions such as the light.
		FVector ToViewDirection(const FVector& World) const { return FVector(World | Right, World | Up, World | Forward); }

		// Screen position and depth key (smaller is nearer) of a point in front of the near plane.
		void Project(const FViewPoint& P, float& OutX, float& OutY, float& OutKey) const
		{
			// Screen Y is flipped because rows grow downward. In perspective the key -1/Z grows
			// with distance and is linear across the screen, which is why FillTriangle can
			// interpolate it with screen-space weights.
			const float Factor = bPerspective ? (float)Scale / P.Z : (float)Scale;
			OutX = Size.X * 0.5f + P.X * Factor;
			OutY = Size.Y * 0.5f - P.Y * Factor;
			OutKey = bPerspective ? -1.f / P.Z : P.Z;
		}

		bool IsPerspective() const { return bPerspective; }
		// Orthographic views clip nothing: every Z is at or above the lowest float.
		float NearPlane() const { return bPerspective ? (float)NEAR_CLIPPING_PLANE : -std::numeric_limits<float>::max(); }

		FIntPoint Size;

	private:
		FVector Eye, Forward, Right, Up;
		double Scale = 1.0;
		bool bPerspective = true;
	};

	class FFrame
	{
	public:
		// Resizes the caller's array to Size.X * Size.Y background pixels. Depth starts at the
		// largest float, so the first surface always passes.
		FFrame(FIntPoint InSize, TArray<FColor>& InPixels, FColor Background) : Size(InSize), Pixels(InPixels)
		{
			Pixels.Init(Background, Size.X * Size.Y);
			Depth.Init(std::numeric_limits<float>::max(), Size.X * Size.Y);
		}

		// Fills a screen triangle with depth testing (pixel centres inside, top-left edges owned).
		void FillTriangle(const float X[3], const float Y[3], const float Key[3], FColor Color)
		{
			// Twice the signed screen area. Flat or non-finite triangles are dropped, and a
			// negative area is handled by swapping corners 1 and 2 so that inside pixels give
			// non-negative edge values.
			float Area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
			if (Area == 0.f || !std::isfinite(Area)) { return; }
			int32 I1 = 1, I2 = 2;
			if (Area < 0.f)
			{
				std::swap(I1, I2);
				Area = -Area;
			}
			const float AX = X[0], AY = Y[0], BX = X[I1], BY = Y[I1], CX = X[I2], CY = Y[I2];
			// The box is clamped to the frame. A triangle wholly off screen leaves MinX > MaxX or
			// MinY > MaxY.
			const int32 MinX = FMath::Max(0, (int32)std::floor(FMath::Min(AX, FMath::Min(BX, CX))));
			const int32 MaxX = FMath::Min(Size.X - 1, (int32)std::ceil(FMath::Max(AX, FMath::Max(BX, CX))));
			const int32 MinY = FMath::Max(0, (int32)std::floor(FMath::Min(AY, FMath::Min(BY, CY))));
			const int32 MaxY = FMath::Min(Size.Y - 1, (int32)std::ceil(FMath::Max(AY, FMath::Max(BY, CY))));
			if (MinX > MaxX || MinY > MaxY) { return; }
			auto Edge = [](float X0, float Y0, float X1, float Y1, float PX, float PY) { return (X1 - X0) * (PY - Y0) - (Y1 - Y0) * (PX - X0); };
			// An edge owns the pixels exactly on it when it is a top or a left edge.
			auto Owns = [](float X0, float Y0, float X1, float Y1) { return (Y0 == Y1 && X1 < X0) || Y1 > Y0; };
			const bool bOwn0 = Owns(BX, BY, CX, CY), bOwn1 = Owns(CX, CY, AX, AY), bOwn2 = Owns(AX, AY, BX, BY);
			const float InvArea = 1.f / Area;
			const float KeyA = Key[0], KeyB = Key[I1], KeyC = Key[I2];
			for (int32 PY = MinY; PY <= MaxY; ++PY)
			{
				const float SY = PY + 0.5f;
				for (int32 PX = MinX; PX <= MaxX; ++PX)
				{
					const float SX = PX + 0.5f;
					const float W0 = Edge(BX, BY, CX, CY, SX, SY);
					const float W1 = Edge(CX, CY, AX, AY, SX, SY);
					const float W2 = Edge(AX, AY, BX, BY, SX, SY);
					if (W0 < 0.f || W1 < 0.f || W2 < 0.f) { continue; }
					if ((W0 == 0.f && !bOwn0) || (W1 == 0.f && !bOwn1) || (W2 == 0.f && !bOwn2)) { continue; }
					// The three edge values sum to Area, so multiplying by InvArea turns them into
					// barycentric weights for the depth key.
					const float PixelKey = (W0 * KeyA + W1 * KeyB + W2 * KeyC) * InvArea;
					const int32 At = PY * Size.X + PX;
					// The test is strict, so at equal depth the surface drawn first stays.
					if (PixelKey < Depth[At])
					{
						Depth[At] = PixelKey;
						Pixels[At] = Color;
					}
				}
			}
		}

		// Off-frame pixels are ignored. Lines never write depth, so a later line overwrites an
		// earlier one.
		void Plot(int32 PX, int32 PY, float Key, FColor Color)
		{
			if (PX < 0 || PY < 0 || PX >= Size.X || PY >= Size.Y) { return; }
			const int32 At = PY * Size.X + PX;
			// Lines lying on a surface win against it.
			if (Key <= Depth[At] + std::abs(Depth[At]) * 1.e-3f + 1.e-6f) { Pixels[At] = Color; }
		}

		FIntPoint Size;

	private:
		TArray<FColor>& Pixels;
		TArray<float> Depth;
	};

	float Brightness(const FVector& UnitNormal, const FVector& Light)
	{
		return MinBrightness + (1.f - MinBrightness) * (float)FMath::Max(0.0, UnitNormal | Light);
	}

	FColor Shade(FColor Base, float Brightness)
	{
		// Alpha is always 255. A channel of 200 at brightness 0.675 becomes 135.
		auto Channel = [Brightness](uint8 Value) { return (uint8)FMath::Clamp<int32>((int32)std::lround(Value * Brightness), 0, 255); };
		return FColor(Channel(Base.R), Channel(Base.G), Channel(Base.B), 255);
	}

	// Clips a triangle against the near plane; the result has 0, 3 or 4 corners.
	int32 ClipNear(const FViewPoint In[3], float Near, FViewPoint Out[4])
	{
		// Walks each edge A to B, keeping A when it is in front and adding the crossing point when
		// the edge crosses the plane. One corner behind gives 4 corners, two give 3 and all three
		// give 0. T never divides by zero, because a crossing edge has two different Z values.
		int32 Count = 0;
		for (int32 Corner = 0; Corner < 3; ++Corner)
		{
			const FViewPoint& A = In[Corner];
			const FViewPoint& B = In[(Corner + 1) % 3];
			const bool bAIn = A.Z >= Near, bBIn = B.Z >= Near;
			if (bAIn) { Out[Count++] = A; }
			if (bAIn != bBIn)
			{
				const float T = (Near - A.Z) / (B.Z - A.Z);
				Out[Count++] = FViewPoint{ A.X + (B.X - A.X) * T, A.Y + (B.Y - A.Y) * T, Near };
			}
		}
		return Count;
	}

	bool IsDrawn(const AActor* Actor, const UPrimitiveComponent* Component, const FSceneRasterizerOptions& Options)
	{
		// Editor hiding always applies. The game-only flags count only in a game view.
		if (!Component->IsRegistered() || !Component->bVisible || Actor->IsHiddenEd()) { return false; }
		return !Options.bGameView || !(Actor->IsHidden() || Actor->IsEditorOnly() || Component->bHiddenInGame || Component->IsEditorOnly());
	}

	void DrawMeshInstance(const FPrimitiveMeshInstance& Instance, FColor Base, const FProjector& Projector, const FVector& ViewLight, FFrame& Frame)
	{
		// Draws only the first LOD.
		const FStaticMeshLODResources& LOD = Instance.Mesh->GetRenderData()->LODResources[0];
		const FPositionVertexBuffer& Positions = LOD.VertexBuffers.PositionVertexBuffer;
		TArray<FViewPoint> View;
		View.SetNum((int32)Positions.GetNumVertices());
		for (uint32 Vertex = 0; Vertex < Positions.GetNumVertices(); ++Vertex)
		{
			// Every vertex is transformed once and then shared by all triangles that index it.
			View[(int32)Vertex] = Projector.ToView(Instance.LocalToWorld.TransformPosition(FVector(Positions.VertexPosition(Vertex))));
		}
		const FVector& Scale = Instance.LocalToWorld.Scale3D;
		// A negative product of the scale axes mirrors the mesh and reverses its winding, so the
		// normal is flipped to keep culling correct.
		const double Mirror = Scale.X * Scale.Y * Scale.Z < 0.0 ? -1.0 : 1.0;
		const TArray<uint32>& Indices = LOD.IndexBuffer.GetIndices();
		const float Near = Projector.NearPlane();
		for (int32 Corner = 0; Corner + 2 < Indices.Num(); Corner += 3)
		{
			if (Indices[Corner] >= (uint32)View.Num() || Indices[Corner + 1] >= (uint32)View.Num() || Indices[Corner + 2] >= (uint32)View.Num()) { continue; }
			const FViewPoint Triangle[3] = { View[(int32)Indices[Corner]], View[(int32)Indices[Corner + 1]], View[(int32)Indices[Corner + 2]] };
			const FVector A(Triangle[0].X, Triangle[0].Y, Triangle[0].Z);
			const FVector B(Triangle[1].X, Triangle[1].Y, Triangle[1].Z);
			const FVector C(Triangle[2].X, Triangle[2].Y, Triangle[2].Z);
			// In view space the eye is at the origin, so A is the direction from the eye to the
			// triangle. An orthographic view looks along +Z. Faces whose normal is not against the
			// view, edge-on ones included, are culled.
			const FVector Normal = ((C - A) ^ (B - A)) * Mirror;
			const double Facing = Projector.IsPerspective() ? (Normal | A) : Normal.Z;
			if (Facing >= 0.0) { continue; }
			// Shaded before clipping, so every clipped piece gets the same colour.
			const FColor Color = Shade(Base, Brightness(Normal.GetSafeNormal(), ViewLight));
			FViewPoint Clipped[4];
			const int32 Count = ClipNear(Triangle, Near, Clipped);
			// A fan from corner 0: 3 corners give one triangle, and 4 give (0,1,2) and (0,2,3).
			for (int32 Fan = 1; Fan + 1 < Count; ++Fan)
			{
				float X[3], Y[3], Key[3];
				const FViewPoint* Points[3] = { &Clipped[0], &Clipped[Fan], &Clipped[Fan + 1] };
				for (int32 Index = 0; Index < 3; ++Index) { Projector.Project(*Points[Index], X[Index], Y[Index], Key[Index]); }
				Frame.FillTriangle(X, Y, Key, Color);
			}
		}
	}

	void DrawLine(const FBatchedLine& Line, const FProjector& Projector, FFrame& Frame)
	{
		// A segment wholly behind the near plane is dropped. If only one end is behind, that end
		// is moved onto the plane along the segment.
		FViewPoint A = Projector.ToView(Line.Start), B = Projector.ToView(Line.End);
		const float Near = Projector.NearPlane();
		if (A.Z < Near && B.Z < Near) { return; }
		if (A.Z < Near || B.Z < Near)
		{
			FViewPoint& Behind = A.Z < Near ? A : B;
			const FViewPoint& Front = A.Z < Near ? B : A;
			const float T = (Near - Front.Z) / (Behind.Z - Front.Z);
			Behind = FViewPoint{ Front.X + (Behind.X - Front.X) * T, Front.Y + (Behind.Y - Front.Y) * T, Near };
		}
		float AX, AY, AKey, BX, BY, BKey;
		Projector.Project(A, AX, AY, AKey);
		Projector.Project(B, BX, BY, BKey);
		const FColor Color = Line.Color.ToFColor(false);
		// One plot per pixel along the longer screen axis, capped at 16384. Ends at (0,0) and
		// (10,3.5) give Steps 10 and 11 plots at T = 0, 0.1, and so on up to 1.
		const float Steps = FMath::Min(FMath::Max(std::abs(BX - AX), std::abs(BY - AY)), 16384.f);
		for (int32 Step = 0; Step <= (int32)std::ceil(Steps); ++Step)
		{
			// When both ends fall on one point, Steps is 0 and a single plot at T 0 avoids
			// dividing by zero.
			const float T = Steps > 0.f ? Step / std::ceil(Steps) : 0.f;
			Frame.Plot((int32)std::floor(AX + (BX - AX) * T), (int32)std::floor(AY + (BY - AY) * T), AKey + (BKey - AKey) * T, Color);
		}
	}

	void DrawPoint(const FBatchedPoint& Point, const FProjector& Projector, FFrame& Frame)
	{
		const FViewPoint P = Projector.ToView(Point.Position);
		if (P.Z < Projector.NearPlane()) { return; }
		float X, Y, Key;
		Projector.Project(P, X, Y, Key);
		// A square of side 2 * Half + 1 pixels, so a PointSize of 5 gives 5 by 5. Negative sizes
		// give one pixel.
		const int32 Half = FMath::Clamp((int32)(Point.PointSize * 0.5f), 0, 64);
		for (int32 DY = -Half; DY <= Half; ++DY)
		{
			for (int32 DX = -Half; DX <= Half; ++DX) { Frame.Plot((int32)std::floor(X) + DX, (int32)std::floor(Y) + DY, Key, Point.Color.ToFColor(false)); }
		}
	}

	void DrawBatcher(const ULineBatchComponent* Batcher, const FProjector& Projector, FFrame& Frame)
	{
		if (!Batcher) { return; }
		for (const FBatchedLine& Line : Batcher->GetLines()) { DrawLine(Line, Projector, Frame); }
		for (const FBatchedPoint& Point : Batcher->GetPoints()) { DrawPoint(Point, Projector, Frame); }
	}
}

// Takes a world-space normal, because it uses the world light direction. Mesh drawing itself uses
// the light in view space.
float FSceneRasterizer::GetFaceBrightness(const FVector& UnitNormal)
{
	return Brightness(UnitNormal, LightDirection);
}

FColor FSceneRasterizer::GetActorColor(const AActor* Actor)
{
	// A 32-bit FNV-1a hash over the low byte of each character, so the same name always gets the
	// same colour. A null actor hashes an empty name, and 2166136261 % 12 = 1 picks the second
	// colour.
	uint32 Hash = 2166136261u;
	const FString Name = Actor ? Actor->GetName() : FString();
	for (int32 Index = 0; Index < Name.Len(); ++Index) { Hash = (Hash ^ (uint8)Name[Index]) * 16777619u; }
	return Palette[Hash % (sizeof(Palette) / sizeof(Palette[0]))];
}

void FSceneRasterizer::Render(const UWorld* World, const FMinimalViewInfo& View, FIntPoint Size, const FSceneRasterizerOptions& Options, TArray<FColor>& OutPixels)
{
	// The frame is built before the world check, so OutPixels is always resized and cleared, even
	// to zero pixels.
	Size = FIntPoint(FMath::Max(Size.X, 0), FMath::Max(Size.Y, 0));
	FFrame Frame(Size, OutPixels, Options.Background);
	if (!World || Size.X == 0 || Size.Y == 0) { return; }
	const FProjector Projector(View, Size);
	// The light is moved into view space once, because triangle normals are computed there.
	const FVector ViewLight = Projector.ToViewDirection(LightDirection);
	TArray<FPrimitiveMeshInstance> Instances;
	for (const ULevel* Level : World->GetLevels())
	{
		if (!Level || !Level->bIsVisible) { continue; }
		for (const AActor* Actor : Level->Actors)
		{
			if (!Actor || Actor->IsPendingKill()) { continue; }
			TArray<UPrimitiveComponent*> Primitives;
			Actor->GetComponents(Primitives);
			const FColor Base = GetActorColor(Actor);
			for (const UPrimitiveComponent* Primitive : Primitives)
			{
				if (!IsDrawn(Actor, Primitive, Options)) { continue; }
				// The instance array is reused for each primitive, so Reset clears it while
				// keeping its memory.
				Instances.Reset();
				Primitive->GetMeshInstances(Instances);
				for (const FPrimitiveMeshInstance& Instance : Instances) { DrawMeshInstance(Instance, Base, Projector, ViewLight, Frame); }
			}
		}
	}
	// Drawn after all meshes, so each line point is tested against the finished depth buffer.
	if (Options.bDrawDebugLines)
	{
		DrawBatcher(World->LineBatcher, Projector, Frame);
		DrawBatcher(World->PersistentLineBatcher, Projector, Frame);
	}
}
