#pragma once
#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "RHIDefinitions.h"
#include "PythonMaterialLib.generated.h"

class UMaterial;
class UMaterialExpression;
class UMaterialExpressionFunctionOutput;
class UMaterialExpressionGetMaterialAttributes;
class UMaterialExpressionSetMaterialAttributes;
class UMaterialFunction;
class UMaterialInstance;
class UMaterialInstanceConstant;
class UMaterialInterface;
class FJsonValue;
class SDockTab;
class SWidget;
struct FExpressionInput;

/** One wire of a material graph: from an output of an expression to an input of an expression or
 * to a property input of the material. */
USTRUCT(BlueprintType)
struct KESTRIX_API FKestrixMaterialConnection
{
	GENERATED_BODY()

	/** The index of material expression in source material's expressions, which the connection from */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kestrix")
	int32 LeftExpressionIndex = 0;

	/** The index of output in the expression */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kestrix")
	int32 LeftOutputIndex = 0;

	/** The name of output pin */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kestrix")
	FString LeftOutputName;

	/** The index of material expression in source material's expressions, which the connection to */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kestrix")
	int32 RightExpressionIndex = 0;

	/** The index of input in the expression */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kestrix")
	int32 RightExpressionInputIndex = 0;

	/** The name of input pin */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Kestrix")
	FString RightExpressionInputName;
};

/** One static switch parameter as scripts see it. */
USTRUCT(BlueprintType, meta = (IsBlueprintBase = "true"))
struct KESTRIX_API FStaticSwitchInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PythonEditor")
	FName Name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PythonEditor")
	bool Value = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PythonEditor")
	bool bOverride = false;
};

DECLARE_DYNAMIC_DELEGATE_OneParam(PythonMaterialInfosDelegate, FString, Infos);

// Script access to material and material-function graphs: their connections as records, JSON
// reports and log trees, wiring and attribute pins, static switches and the shading model, the
// generated HLSL and shader maps, and the selection of an open material editor.
UCLASS()
class KESTRIX_API UPythonMaterialLib : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// -- Connections ---------------------------------------------------------------------------

	/** Every wire of the (base) material's graph, starting from its property inputs. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FKestrixMaterialConnection> GetMaterialConnections(UMaterialInterface* MaterialInterface);

	/** Every wire behind the outputs of a material function. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FKestrixMaterialConnection> GetMaterialFunctionConnections(UMaterialFunction* MaterialFunction);

	// -- Editing ---------------------------------------------------------------------------------

	/** Wires the named output of one expression to the named input of another ("" for the first). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ConnectMaterialExpressions(UMaterialExpression* FromExpression, FString FromOutputName, UMaterialExpression* ToExpression, FString ToInputName);

	/** Wires the named output of an expression to the property input named like "MP_BaseColor". */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool ConnectMaterialProperty(UMaterialExpression* FromExpression, FString FromOutputName, FString MaterialPropertyStr);

	/** Cuts the wire into the named input of the expression. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool DisconnectExpression(UMaterialExpression* Expression, FString InputName);

	/** Cuts the wire into the material's property input named like "MP_BaseColor". */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool DisconnectMaterialProperty(UMaterial* Material, FString MaterialPropertyStr);

	/** Adds an attribute pin for the property to a SetMaterialAttributes expression. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void AddInputAtExpressionSetMaterialAttributes(UMaterialExpressionSetMaterialAttributes* ExpressionSetMaterialAttributes, FString PropertyStr);

	/** Adds an attribute pin for the property to a GetMaterialAttributes expression. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void AddOutputAtExpressionGetMaterialAttributes(UMaterialExpressionGetMaterialAttributes* ExpressionGetMaterialAttributes, FString PropertyStr);

	/** The attribute GUID of the property named like "MP_Normal" (MP_BaseColor's for an unknown name). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GenGuidFromMaterialPropertyStr(FString PropertyStr);

	/** The property name of an attribute GUID. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetMaterialProperStrFromGuid(FGuid Guid);

	// -- JSON reports ----------------------------------------------------------------------------

	/** The material as a JSON report: its properties, expressions, connections and comments. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetMaterialContent(UMaterial* Material, bool bOnlyEditable = true, bool bIncludeComments = false);

	/** The material function as a JSON report: its expressions and connections. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetMaterialFunctionContent(UMaterialFunction* MaterialFunction, bool bOnlyEditable = true, bool bIncludeComments = false);

	// -- Log dumps -------------------------------------------------------------------------------

	/** Logs the connection tree behind every connected property input of the material. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogMat(UMaterialInterface* MaterialInterface);

	/** Logs the connection tree behind every output of the material function, and its counts. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogMF(UMaterialFunction* MaterialFunction);

	/** Logs the inputs and outputs of the expression with their value types. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogMaterialExpression(UMaterialExpression* MaterialExpression);

	/** Logs the nodes selected in the open material editor of the material or material function. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void LogEditingNodes(UObject* MaterialOrMF);

	// -- Shader maps and HLSL --------------------------------------------------------------------

	/** Compiles the material for the shader platform named and reports its shader maps as JSON. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FString GetShaderMapInfo(UMaterial* Material, FString PlatformStr, bool bDetail = false);

	/** The HLSL the material's graph generates at feature level SM5. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static bool GetHLSLCode(UMaterialInterface* MaterialInterface, FString& OutSource);

	/** Appends the expressions that the material's outputs reach at the feature level. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetAllReferencedExpressions(UMaterialInterface* MaterialInterface, TArray<UMaterialExpression*>& OutExpressions, int32 FeatureLevel = 3);

	// -- Material editor selection ---------------------------------------------------------------

	/** Appends the expressions of the nodes selected in the material's open editor. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetSelectedMaterialNodes(UMaterial* Material, TArray<UMaterialExpression*>& OutExpressions);

	/** The expressions of the nodes selected in the open editor of a material or material function. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<UMaterialExpression*> GetSelectedNodesInMaterialEditor(UObject* MaterialOrMF);

	/** The materials the open editor of a material edits: the asset and its working copy. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<UMaterial*> GetEditingMaterialsFromMat(UObject* Object);

	// -- Static switches, shading model, accessors -----------------------------------------------

	/** The static switches of a material (defaults) or of a material instance (its own values). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetStaticSwitchParameterValues(const UMaterialInterface* MaterialInterface, TArray<FStaticSwitchInfo>& OutStaticParameters);

	/** The static switches of a material function and of the functions it calls. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetMFStaticSwitchParameter(const UMaterialFunction* MaterialFunction, TArray<FStaticSwitchInfo>& OutStaticParameters);

	/** The numbers of a material instance's static parameters by group, with the groups' names. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetStaticParametersSummary(const UMaterialInstance* MaterialInstance, TArray<int32>& OutParametersCount, TArray<FString>& OutInfo);

	/** Sets and overrides one static switch of the instance, updating its permutation when asked. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetStaticSwitchParameterValue(UMaterialInstanceConstant* MaterialInstance, FString SwitchName, bool bEnabled, bool bUpdateStaticPermutation = true);

	/** Sets static switches of the instance from parallel lists of names, values and override flags
	 * (lists of True and False, held as bytes), then updates its permutation. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetStaticSwitchParametersValues(UMaterialInstanceConstant* MaterialInstance, TArray<FString> SwitchNames, TArray<uint8> Values, TArray<uint8> Overrides);

	/** Sets the material's shading model from its value, hidden models included. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void SetShadingModel(UMaterial* Material, int32 ShadingModelValue);

	/** Appends the expressions of the (base) material. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetMaterialExpressions(UMaterialInterface* MaterialInterface, TArray<UMaterialExpression*>& OutExpressions);

	/** Appends the expressions of the material function (and of those it calls when recursive). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetMaterialFunctionExpressions(UMaterialFunction* MaterialFunction, TArray<UMaterialExpression*>& OutExpressions, bool bRecursive = false);

	/** Appends the output expressions of the material function. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static void GetMaterialFunctionOutputExpressions(UMaterialFunction* MaterialFunction, TArray<UMaterialExpressionFunctionOutput*>& OutputExpressions);

	/** The caption lines of the expression. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetMaterialExpressionCaptions(UMaterialExpression* Expression);

	/** The parameter id of the expression; the zero GUID for no expression. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static FGuid GetMaterialExpressionId(UMaterialExpression* Expression);

	/** The names of the expression's inputs: raw, or as the graph shows them. */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetMaterialExpressionInputNames(UMaterialExpression* Expression, bool bRawName = false);

	/** The names of the expression's outputs ("None" for an unnamed one). */
	UFUNCTION(BlueprintCallable, Category = "PythonEditor", meta = (Keywords = "Python Editor"))
	static TArray<FString> GetMaterialExpressionOutputNames(UMaterialExpression* Expression);

	// -- Internal helpers, callable by tests -----------------------------------------------------

	// The expression's captions joined with "/"; "" for none.
	static FString GetJoinedCaption(const UMaterialExpression* Expression);
	// The name by which the library shows and finds an input of the expression.
	static FString GetInputDisplayName(UMaterialExpression* Expression, int32 InputIndex);
	static FExpressionInput* GetExpressionInputByName(UMaterialExpression* Expression, const FName InputName);
	static int32 GetExpressionOutputIndexByName(UMaterialExpression* Expression, const FName OutputName);
	static int32 MaterialPropertyFromDisplayName(const FString& DisplayName);
	static TArray<TSharedPtr<FJsonValue>> PropertiesToJson(UObject* Object, bool bOnlyEditable);
	static TArray<int32> GetParentIndexChain(const TArray<int32>& ParentIndices, int32 Index);
	static int32 CountParentChainDepth(const TArray<int32>& ParentIndices, int32 Index);
	static FString GetSampledTextureName(const UMaterialExpression* Expression);
	static FString MakeIndentString(int32 Count);
	static bool ShaderPlatformFromString(FString PlatformStr, EShaderPlatform& OutShaderPlatform);
	static FString ShaderFrequencyToName(EShaderFrequency Frequency);

	// -- Graph editors in the editor's widget tree (internal lookups) ----------------------------

	// The graph editor widgets below the asset editor host that holds the tab; logs the tab's label.
	static TArray<TSharedRef<SWidget>> GetGraphEditorsOfTab(const TSharedPtr<SDockTab>& Tab);
	// The live recently activated tabs labelled "MaterialGraph...", the most recent first.
	static TArray<TSharedRef<SDockTab>> GetMaterialGraphTabs();
	// The nearest ancestor whose type name is TypeName, ignoring case; null when none is.
	static TSharedPtr<SWidget> GetAncestorOfType(const TSharedPtr<SWidget>& Widget, const FString& TypeName);
	// The steps up to the nearest ancestor of the type (1 for the parent); the number of ancestors
	// when none is of that type.
	static int32 GetAncestorDistance(const TSharedPtr<SWidget>& Widget, const FString& TypeName);
	// The widget's desired width in units of 16, rounded to the nearest (halves up).
	static int32 GetDesiredWidthIn16Units(const TSharedPtr<SWidget>& Widget);
};
