#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PythonTestLib.generated.h"

class FKestrixLogCapture;

// Helps scripts drive and check the editor over time: Python commands run later or repeatedly
// on the editor's timer, and the log lines that the plug-in's capture device has kept.
UCLASS()
class KESTRIX_API UPythonTestLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Runs PythonCmd after DelaySeconds (and OnFinishedCmd after each run), RepeatCount times when it is above 1; the repeated call's GUID, else the zero GUID. A delay of 0 runs the command at once. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid DelayCall(const FString& PythonCmd, float DelaySeconds, const FString& OnFinishedCmd = TEXT(""), int32 RepeatCount = 1);

	/** Stops every delayed call still held; whether any held timer handle was set. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool CancelDelayCall();

	/** The newest captured log lines whose category matches CategoryRegex (all when empty), oldest first; at most NumberLimit unless it is negative. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetLogs(int32 NumberLimit = -1, const FString& CategoryRegex = TEXT(""));

	/** Drops every captured log line; the number of lines dropped. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static int32 ClearLogBuffer();

	// The texts of the device's records, in capture order, whose category name the expression
	// finds a match in (case-sensitive); every record's text when the expression is empty.
	static TArray<TSharedRef<FString>> FilterLogRecordsByCategory(const FKestrixLogCapture& LogCapture, const FString& CategoryRegex);
};
