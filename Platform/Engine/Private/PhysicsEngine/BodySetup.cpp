/*
 * Keeps a body's convex collision elements. CreatePhysicsMeshes refits each element's box to its
 * vertices, and AddCollisionFrom appends another geometry's convex elements.
 */
#include "PhysicsEngine/BodySetup.h"

void FKConvexElem::UpdateElemBox()
{
	ElemBox = FBox();
	for (const FVector& Point : VertexData) { ElemBox += Point; }
}

UBodySetup::UBodySetup() : bGenerateMirroredCollision(true), bDoubleSidedGeometry(false) {}

void UBodySetup::CreatePhysicsMeshes()
{
	for (FKConvexElem& Elem : AggGeom.ConvexElems) { Elem.UpdateElemBox(); }
	bCreatedPhysicsMeshes = true;
}

void UBodySetup::AddCollisionFrom(const FKAggregateGeom& FromAggGeom)
{
	AggGeom.ConvexElems.Append(FromAggGeom.ConvexElems);
}
