#pragma once
#include "Misc/OutputDevice.h"
#include "Containers/Array.h"

// The global log: hands every line to its attached devices in order and keeps a
// bounded backlog of earlier lines for devices attached later.
class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	FOutputDeviceRedirector() = default;
	// GLog becomes null once the global log is gone, so late detachers can tell.
	~FOutputDeviceRedirector();

	void AddOutputDevice(FOutputDevice* Device);
	void RemoveOutputDevice(FOutputDevice* Device);
	bool IsRedirectingTo(FOutputDevice* Device) const;
	void SerializeBacklog(FOutputDevice* Device);
	void EnableBacklog(bool bEnable);
	// The most lines the backlog keeps; the oldest go first.
	void SetBacklogLimit(int32 Limit);
	int32 GetBacklogNum() const { return Backlog.Num(); }

	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double Time) override;
	virtual void Flush() override;
	virtual void TearDown() override;

	static FOutputDeviceRedirector* Get();

private:
	struct FBufferedLine
	{
		FString Data;
		FName Category;
		ELogVerbosity::Type Verbosity;
		double Time;
	};
	TArray<FOutputDevice*> OutputDevices;
	TArray<FBufferedLine> Backlog;
	int32 BacklogLimit = 16384;
	bool bBacklogEnabled = true;
};

extern CORE_API FOutputDeviceRedirector* GLog;
