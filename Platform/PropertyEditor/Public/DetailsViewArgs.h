/*
 * Holds the settings a details view is made with; the view keeps its own copy of them.
 */
#pragma once
#include "CoreMinimal.h"

class FNotifyHook;

// How a details view is made: its switches and which objects show a name area.
struct PROPERTYEDITOR_API FDetailsViewArgs
{
	// DescribeState names these through a table indexed by their value, so a member added or moved
	// here must be added or moved there too.
	enum ENameAreaSettings
	{
		HideNameArea,
		ObjectsUseNameArea,
		ActorsUseNameArea,
		ComponentsAndActorsUseNameArea,
	};

	FNotifyHook* NotifyHook = nullptr;
	float ColumnWidth = 0.65f;
	ENameAreaSettings NameAreaSettings = ActorsUseNameArea;
	FName ViewIdentifier;
	bool bUpdatesFromSelection = false;
	bool bLockable = false;
	bool bAllowSearch = true;
	bool bHideSelectionTip = false;
	bool bSearchInitialKeyFocus = false;
	bool bShowOptions = true;
	bool bShowModifiedPropertiesOption = true;
	bool bShowObjectLabel = true;
	bool bAllowFavoriteSystem = true;
	bool bShowPropertyMatrixButton = true;
	bool bShowScrollBar = true;
	bool bForceHiddenPropertyVisibility = false;
	bool bShowKeyablePropertiesOption = true;
	bool bShowAnimatedPropertiesOption = true;
	bool bCustomNameAreaLocation = false;
	bool bCustomFilterAreaLocation = false;
};
