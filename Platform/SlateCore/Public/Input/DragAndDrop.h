#pragma once
#include "CoreMinimal.h"
#include "Input/Events.h"

// Declares the type id of a drag operation and how it answers IsOfType for itself and its bases.
#define DRAG_DROP_OPERATOR_TYPE(TYPE, BASE) \
	static const FString& GetTypeId() { static FString Type = TEXT(#TYPE); return Type; } \
	virtual bool IsOfTypeImpl(const FString& Type) const override { return GetTypeId() == Type || BASE::IsOfTypeImpl(Type); }

// Something being dragged. Subclasses say what they carry; drop targets ask IsOfType.
class SLATECORE_API FDragDropOperation : public TSharedFromThis<FDragDropOperation>
{
public:
	FDragDropOperation() = default;
	virtual ~FDragDropOperation() = default;

	static const FString& GetTypeId() { static FString Type = TEXT("FDragDropOperation"); return Type; }

	template <class TType>
	bool IsOfType() const { return IsOfTypeImpl(TType::GetTypeId()); }

	virtual void OnDrop(bool bDropWasHandled, const FPointerEvent& MouseEvent) {}
	virtual void Construct() {}

protected:
	virtual bool IsOfTypeImpl(const FString& Type) const { return GetTypeId() == Type; }
};

// A drag that started outside the application: text, files or both.
class SLATECORE_API FExternalDragOperation : public FDragDropOperation
{
public:
	DRAG_DROP_OPERATOR_TYPE(FExternalDragOperation, FDragDropOperation)

	static TSharedRef<FExternalDragOperation> NewText(const FString& InText);
	static TSharedRef<FExternalDragOperation> NewFiles(const TArray<FString>& InFileNames);

	void SetText(const FString& InText) { DraggedText = InText; bHasText = true; }
	void SetFiles(const TArray<FString>& InFileNames) { DraggedFileNames = InFileNames; bHasFiles = true; }

	bool HasText() const { return bHasText; }
	bool HasFiles() const { return bHasFiles; }
	const FString& GetText() const { return DraggedText; }
	const TArray<FString>& GetFiles() const { return DraggedFileNames; }

private:
	FString DraggedText;
	TArray<FString> DraggedFileNames;
	bool bHasText = false;
	bool bHasFiles = false;
};

// A pointer event that carries a drag operation (may be null).
class SLATECORE_API FDragDropEvent : public FPointerEvent
{
public:
	FDragDropEvent(const FPointerEvent& InMouseEvent, const TSharedPtr<FDragDropOperation> InContent)
		: FPointerEvent(InMouseEvent), Content(InContent)
	{
	}

	TSharedPtr<FDragDropOperation> GetOperation() const { return Content; }

	template <typename OperationType>
	TSharedPtr<OperationType> GetOperationAs() const
	{
		if (Content.IsValid() && Content->IsOfType<OperationType>())
		{
			return StaticCastSharedPtr<OperationType>(Content);
		}
		return TSharedPtr<OperationType>();
	}

private:
	TSharedPtr<FDragDropOperation> Content;
};
