/*
 * Constructors for the basic placeable actors. Each mesh, camera and light actor creates one
 * default component of its kind and makes it the root, so that component carries the actor's
 * transform. World settings are kept out of the scene outliner listing.
 */
#include "Engine/StaticMeshActor.h"
#include "Engine/PointLight.h"
#include "Engine/DirectionalLight.h"
#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Components/LightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/WorldSettings.h"

AStaticMeshActor::AStaticMeshActor()
{
	StaticMeshComponent = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("StaticMeshComponent0"));
	RootComponent = StaticMeshComponent;
}

ACameraActor::ACameraActor()
{
	CameraComponent = CreateDefaultSubobject<UCameraComponent>(TEXT("CameraComponent"));
	RootComponent = CameraComponent;
}

APointLight::APointLight()
{
	LightComponent = CreateDefaultSubobject<UPointLightComponent>(TEXT("LightComponent0"));
	RootComponent = LightComponent;
}

ADirectionalLight::ADirectionalLight()
{
	LightComponent = CreateDefaultSubobject<UDirectionalLightComponent>(TEXT("LightComponent0"));
	RootComponent = LightComponent;
}

AWorldSettings::AWorldSettings()
{
	bListedInSceneOutliner = false;
}
