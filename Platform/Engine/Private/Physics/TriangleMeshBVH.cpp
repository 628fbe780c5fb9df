#include "Physics/TriangleMeshBVH.h"
#include <embree3/rtcore.h>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogTriangleMesh, Log, All)

namespace
{
	void OnEmbreeError(void* UserPtr, RTCError Code, const char* Message)
	{
		UE_LOG(LogTriangleMesh, Error, TEXT("Embree error %d: %s"), (int32)Code, Message ? Message : "");
	}

	// The one Embree device of the process, on the calling thread only, as the engine's game thread has it.
	RTCDevice Device()
	{
		static RTCDevice Instance = []
		{
			RTCDevice Made = rtcNewDevice("threads=1,set_affinity=0");
			rtcSetDeviceErrorFunction(Made, &OnEmbreeError, nullptr);
			return Made;
		}();
		return Instance;
	}

	FVector3f Cross(const FVector3f& A, const FVector3f& B)
	{
		return FVector3f(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X);
	}

	FVector3f Minus(const FVector3f& A, const FVector3f& B) { return FVector3f(A.X - B.X, A.Y - B.Y, A.Z - B.Z); }
}

FTriangleMeshBVH::FTriangleMeshBVH(const TArray<FVector3f>& Positions, const TArray<uint32>& Indices)
{
	for (int32 Corner = 0; Corner + 2 < Indices.Num(); Corner += 3)
	{
		const uint32 IA = Indices[Corner], IB = Indices[Corner + 1], IC = Indices[Corner + 2];
		if (IA >= (uint32)Positions.Num() || IB >= (uint32)Positions.Num() || IC >= (uint32)Positions.Num()) { continue; }
		for (const uint32 Index : { IA, IB, IC })
		{
			Corners.Add(Positions[(int32)Index]);
			Bounds += FVector(Positions[(int32)Index]);
		}
		TriangleIndices.Add(Corner / 3);
	}
	if (TriangleIndices.Num() == 0 || !Device()) { return; }
	RTCScene EmbreeScene = rtcNewScene(Device());
	RTCGeometry Geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
	void* Vertices = rtcSetNewGeometryBuffer(Geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(FVector3f), (size_t)Corners.Num());
	uint32* Triangles = (uint32*)rtcSetNewGeometryBuffer(Geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(uint32), (size_t)TriangleIndices.Num());
	if (Vertices && Triangles)
	{
		memcpy(Vertices, Corners.GetData(), Corners.Num() * sizeof(FVector3f));
		for (int32 Index = 0; Index < Corners.Num(); ++Index) { Triangles[Index] = (uint32)Index; }
	}
	rtcCommitGeometry(Geometry);
	rtcAttachGeometry(EmbreeScene, Geometry);
	rtcReleaseGeometry(Geometry);
	// Robust: rays through shared edges and corners do not slip between the triangles.
	rtcSetSceneFlags(EmbreeScene, RTC_SCENE_FLAG_ROBUST);
	rtcSetSceneBuildQuality(EmbreeScene, RTC_BUILD_QUALITY_HIGH);
	rtcCommitScene(EmbreeScene);
	Scene = EmbreeScene;
}

FTriangleMeshBVH::~FTriangleMeshBVH()
{
	if (Scene) { rtcReleaseScene((RTCScene)Scene); }
}

bool FTriangleMeshBVH::Raycast(const FVector3f& Origin, const FVector3f& Direction, float MaxT, FRayHit& OutHit) const
{
	if (!Scene || !(MaxT >= 0.f)) { return false; }
	RTCIntersectContext Context;
	rtcInitIntersectContext(&Context);
	RTCRayHit RayHit;
	RayHit.ray.org_x = Origin.X;
	RayHit.ray.org_y = Origin.Y;
	RayHit.ray.org_z = Origin.Z;
	RayHit.ray.dir_x = Direction.X;
	RayHit.ray.dir_y = Direction.Y;
	RayHit.ray.dir_z = Direction.Z;
	RayHit.ray.tnear = 0.f;
	RayHit.ray.tfar = MaxT;
	RayHit.ray.time = 0.f;
	RayHit.ray.mask = 0xFFFFFFFFu;
	RayHit.ray.id = 0;
	RayHit.ray.flags = 0;
	RayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
	RayHit.hit.primID = RTC_INVALID_GEOMETRY_ID;
	rtcIntersect1((RTCScene)Scene, &Context, &RayHit);
	if (RayHit.hit.geomID == RTC_INVALID_GEOMETRY_ID || RayHit.hit.primID >= (unsigned)TriangleIndices.Num()) { return false; }
	const int32 Triangle = (int32)RayHit.hit.primID;
	OutHit.T = RayHit.ray.tfar;
	OutHit.TriangleIndex = TriangleIndices[Triangle];
	for (int32 Corner = 0; Corner < 3; ++Corner) { OutHit.Corners[Corner] = Corners[Triangle * 3 + Corner]; }
	OutHit.Normal = Cross(Minus(OutHit.Corners[2], OutHit.Corners[0]), Minus(OutHit.Corners[1], OutHit.Corners[0]));
	OutHit.bFrontFace = OutHit.Normal.X * Direction.X + OutHit.Normal.Y * Direction.Y + OutHit.Normal.Z * Direction.Z < 0.f;
	return true;
}
