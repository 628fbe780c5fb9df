/*
 * Walks the actors of a world's levels in level order, keeping only those of the template class
 * that are set and not pending kill. The constructor and ++ both call Advance, which resumes from
 * the saved level and actor indices; the iterator turns false once every level is done.
 */
#pragma once
#include "CoreMinimal.h"
#include "Engine/World.h"
#include "Engine/Level.h"
#include "GameFramework/Actor.h"

// Walks the actors of every level of a world, in level order, leaving out destroyed ones.
template <class T>
class TActorIterator
{
public:
	explicit TActorIterator(const UWorld* InWorld) : World(InWorld) { Advance(); }

	explicit operator bool() const { return Current != nullptr; }
	T* operator*() const { return Current; }
	T* operator->() const { return Current; }
	TActorIterator& operator++() { Advance(); return *this; }

private:
	void Advance()
	{
		Current = nullptr;
		if (!World) { return; }
		const TArray<ULevel*>& Levels = World->GetLevels();
		while (LevelIndex < Levels.Num())
		{
			const ULevel* Level = Levels[LevelIndex];
			// ActorIndex starts at -1, so the pre-increment reads index 0 first; a null level is
			// skipped.
			while (Level && ++ActorIndex < Level->Actors.Num())
			{
				AActor* Actor = Level->Actors[ActorIndex];
				if (Actor && !Actor->IsPendingKill() && Actor->IsA(T::StaticClass()))
				{
					Current = (T*)Actor;
					return;
				}
			}
			++LevelIndex;
			// Back to -1 so the next level starts at its first actor.
			ActorIndex = -1;
		}
	}

	const UWorld* World;
	int32 LevelIndex = 0;
	int32 ActorIndex = -1;
	T* Current = nullptr;
};

class FActorIterator : public TActorIterator<AActor>
{
public:
	explicit FActorIterator(const UWorld* InWorld) : TActorIterator<AActor>(InWorld) {}
};
