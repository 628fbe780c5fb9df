/*
 * Builds Embree ray-tracing scenes from flat corner lists and answers nearest-hit ray queries on
 * them. A single Embree device backs every scene; it is created lazily on first use with an error
 * callback that logs. BuildScene refuses when that device could not be made. Each FEmbreeScene
 * copies the corners into one triangle geometry, commits it, keeps only the scene handle and
 * releases that handle on destruction. Raycast fills an Embree ray-hit record and reads back the
 * hit distance and triangle index.
 */
#include "ITriangleMeshTracesModule.h"
#include <embree3/rtcore.h>
#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogTriangleMesh, Log, All)

namespace
{
	void OnEmbreeError(void* UserPtr, RTCError Code, const char* Message)
	{
		UE_LOG(LogTriangleMesh, Error, TEXT("Embree error %d: %s"), (int32)Code, Message ? Message : "");
	}

	// The one Embree device of the process, on the calling thread only. It outlives the module
	// object, as the scenes built on it may.
	RTCDevice Device()
	{
		// The lambda runs once, on the first call. Later calls return the same handle, which is
		// null if creation failed.
		static RTCDevice Instance = []
		{
			RTCDevice Made = rtcNewDevice("threads=1,set_affinity=0");
			rtcSetDeviceErrorFunction(Made, &OnEmbreeError, nullptr);
			return Made;
		}();
		return Instance;
	}

	class FEmbreeScene : public ITriangleMeshScene
	{
	public:
		explicit FEmbreeScene(const TArray<FVector3f>& Corners)
		{
			// Leftover corners are ignored: 7 corners give 2 triangles, and the seventh corner is
			// never used.
			const int32 NumTriangles = Corners.Num() / 3;
			Scene = rtcNewScene(Device());
			RTCGeometry Geometry = rtcNewGeometry(Device(), RTC_GEOMETRY_TYPE_TRIANGLE);
			void* Vertices = rtcSetNewGeometryBuffer(Geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, sizeof(FVector3f), (size_t)NumTriangles * 3);
			uint32* Triangles = (uint32*)rtcSetNewGeometryBuffer(Geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, 3 * sizeof(uint32), (size_t)NumTriangles);
			if (Vertices && Triangles)
			{
				memcpy(Vertices, Corners.GetData(), NumTriangles * 3 * sizeof(FVector3f));
				// Triangle k uses corners 3k, 3k+1 and 3k+2, so the primID Embree reports is the
				// triangle's index in the set. For example, triangle 2 is corners 6, 7 and 8.
				for (int32 Index = 0; Index < NumTriangles * 3; ++Index) { Triangles[Index] = (uint32)Index; }
			}
			rtcCommitGeometry(Geometry);
			rtcAttachGeometry(Scene, Geometry);
			// Attaching gives the scene its own reference, so releasing the geometry here keeps it
			// alive exactly as long as the scene.
			rtcReleaseGeometry(Geometry);
			// Robust: rays through shared edges and corners do not slip between the triangles.
			rtcSetSceneFlags(Scene, RTC_SCENE_FLAG_ROBUST);
			rtcSetSceneBuildQuality(Scene, RTC_BUILD_QUALITY_HIGH);
			rtcCommitScene(Scene);
		}

		virtual ~FEmbreeScene() override { rtcReleaseScene(Scene); }

		virtual bool Raycast(const FVector3f& Origin, const FVector3f& Direction, float MaxT, float& OutT, int32& OutTriangle) const override
		{
			RTCIntersectContext Context;
			rtcInitIntersectContext(&Context);
			RTCRayHit RayHit;
			RayHit.ray.org_x = Origin.X;
			RayHit.ray.org_y = Origin.Y;
			RayHit.ray.org_z = Origin.Z;
			RayHit.ray.dir_x = Direction.X;
			RayHit.ray.dir_y = Direction.Y;
			RayHit.ray.dir_z = Direction.Z;
			// tnear 0 and tfar MaxT bound the search to [0, MaxT]. Every mask bit is set so the
			// geometry's mask never filters out the ray.
			RayHit.ray.tnear = 0.f;
			RayHit.ray.tfar = MaxT;
			RayHit.ray.time = 0.f;
			RayHit.ray.mask = 0xFFFFFFFFu;
			RayHit.ray.id = 0;
			RayHit.ray.flags = 0;
			// Embree writes geomID only on a hit, so an ID still invalid after the query means
			// nothing was struck within range.
			RayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
			RayHit.hit.primID = RTC_INVALID_GEOMETRY_ID;
			rtcIntersect1(Scene, &Context, &RayHit);
			if (RayHit.hit.geomID == RTC_INVALID_GEOMETRY_ID) { return false; }
			// On a hit Embree shortens tfar to the hit distance, which is why tfar is returned as
			// T.
			OutT = RayHit.ray.tfar;
			OutTriangle = (int32)RayHit.hit.primID;
			return true;
		}

	private:
		RTCScene Scene = nullptr;
	};

	class FTriangleMeshTracesModule : public ITriangleMeshTracesModule
	{
	public:
		virtual TUniquePtr<ITriangleMeshScene> BuildScene(const TArray<FVector3f>& Corners) override
		{
			// The device is checked first so that a failed device yields null rather than a scene
			// built on a null handle.
			if (!Device()) { return nullptr; }
			return TUniquePtr<ITriangleMeshScene>(new FEmbreeScene(Corners));
		}
	};
}

IMPLEMENT_MODULE(FTriangleMeshTracesModule, TriangleMeshTraces)
