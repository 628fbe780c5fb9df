// Turns a material's graph into HLSL text.
#include "Engine/Texture.h"
#include "MaterialCompiler.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionReroute.h"
#include <cstdarg>
#include <unordered_map>
#include <unordered_set>

namespace
{
	// A value made by the translation: what names it in the code, and its type.
	struct FCodeChunk
	{
		FString Code;
		EMaterialValueType Type;
	};

	// One compile of an expression: which output, run by which chain of function calls.
	struct FCompileKey
	{
		const UMaterialExpression* Expression;
		int32 OutputIndex;
		int32 Chain;

		bool operator==(const FCompileKey& Other) const { return Expression == Other.Expression && OutputIndex == Other.OutputIndex && Chain == Other.Chain; }
	};

	struct FCompileKeyHash
	{
		size_t operator()(const FCompileKey& Key) const
		{
			return std::hash<const void*>()(Key.Expression) ^ (std::hash<int64>()(((int64)Key.Chain << 32) | (uint32)Key.OutputIndex) * 31);
		}
	};

	using FCompileKeySet = std::unordered_set<FCompileKey, FCompileKeyHash>;

	// The code of one shader stage: its statements and what it has already compiled.
	struct FStageCode
	{
		FString Statements;
		std::unordered_map<FCompileKey, int32, FCompileKeyHash> Compiled;
		TArray<int32> Textures;
	};

	int32 ComponentCount(EMaterialValueType Type)
	{
		switch (Type)
		{
		case MCT_Float1: case MCT_Float: return 1;
		case MCT_Float2: return 2;
		case MCT_Float3: return 3;
		case MCT_Float4: return 4;
		default: return 0;
		}
	}

	EMaterialValueType FloatTypeOfCount(int32 Count)
	{
		const EMaterialValueType Types[] = { MCT_Float1, MCT_Float1, MCT_Float2, MCT_Float3, MCT_Float4 };
		return Types[FMath::Clamp(Count, 0, 4)];
	}

	FString TypeName(EMaterialValueType Type)
	{
		switch (Type)
		{
		case MCT_Float1: case MCT_Float: return TEXT("MaterialFloat");
		case MCT_Float2: return TEXT("MaterialFloat2");
		case MCT_Float3: return TEXT("MaterialFloat3");
		case MCT_Float4: return TEXT("MaterialFloat4");
		case MCT_Texture2D: return TEXT("Texture2D");
		case MCT_StaticBool: return TEXT("static bool");
		case MCT_MaterialAttributes: return TEXT("FMaterialAttributes");
		case MCT_ShadingModel: return TEXT("uint");
		default: return TEXT("unknown");
		}
	}

	bool IsVertexProperty(int32 Property)
	{
		return Property == MP_WorldPositionOffset || (Property >= MP_CustomizedUVs0 && Property <= MP_CustomizedUVs7);
	}

	class FHLSLMaterialTranslator : public FMaterialCompiler
	{
	public:
		FHLSLMaterialTranslator(UMaterial& InMaterial, const FStaticParameterSet& InStaticParameters, ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type InQualityLevel)
			: Material(InMaterial), StaticParameters(InStaticParameters), FeatureLevel(InFeatureLevel), QualityLevel(InQualityLevel)
		{
		}

		FMaterialTranslation Translate()
		{
			FMaterialTranslation Result;
			FString Assignments[2];
			for (int32 Property = 0; Property < MP_MAX; ++Property)
			{
				const FExpressionInput* Input = Material.GetExpressionInputForProperty((EMaterialProperty)Property);
				if (!Input || !Input->Expression) { continue; }
				const int32 StageIndex = IsVertexProperty(Property) ? 0 : 1;
				Stage = &Stages[StageIndex];
				const int32 Code = CompileProperty(*Input);
				if (Code == INDEX_NONE) { continue; }
				const EMaterialProperty TypedProperty = (EMaterialProperty)Property;
				const FString Value = CastTo(Code, FMaterialAttributeDefinitionMap::GetValueType(TypedProperty));
				if (!Value.IsEmpty())
				{
					Assignments[StageIndex] += FString::Printf(TEXT("\t%s.%s = %s;\n"), StageIndex == 0 ? TEXT("VertexMaterialInputs") : TEXT("PixelMaterialInputs"),
						*FMaterialAttributeDefinitionMap::GetAttributeName(TypedProperty), *Value);
				}
			}
			Result.VertexFunction = Declarations(Stages[0]) + TEXT("void CalcVertexMaterialInputs(in out FMaterialVertexParameters Parameters, in out FVertexMaterialInputs VertexMaterialInputs)\n{\n")
				+ Stages[0].Statements + Assignments[0] + TEXT("}\n");
			Result.PixelFunction = Declarations(Stages[1]) + TEXT("void CalcPixelMaterialInputs(in out FMaterialPixelParameters Parameters, in out FPixelMaterialInputs PixelMaterialInputs)\n{\n")
				+ Stages[1].Statements + Assignments[1] + TEXT("}\n");
			Result.Source = FString::Printf(TEXT("// %s, feature level %d, quality level %d\n"), *Material.GetPathName(), (int32)FeatureLevel, (int32)QualityLevel)
				+ Result.VertexFunction + TEXT("\n") + Result.PixelFunction;
			Result.Errors = Errors;
			Result.bSuccess = Errors.Num() == 0;
			Result.Textures = Textures;
			Result.Expressions = Reached;
			return Result;
		}

		// -- FMaterialCompiler ---------------------------------------------------------------

		virtual int32 CompileInput(const FExpressionInput& Input) override
		{
			if (bUnwinding) { return INDEX_NONE; }
			// The reroutes on the way count as reached. A knot reached before had the rest of its
			// chain noted then, which also ends a loop of knots.
			for (UMaterialExpressionReroute* Knot = Cast<UMaterialExpressionReroute>(Input.Expression); Knot && !ReachedSet.Contains(Knot);
				Knot = Cast<UMaterialExpressionReroute>(Knot->Input.Expression))
			{
				NoteReached(Knot);
			}
			const FExpressionInput Traced = Input.GetTracedInput();
			return Traced.Expression ? CompileExpression(Traced.Expression, Traced.OutputIndex) : INDEX_NONE;
		}

		virtual int32 Errorf(const TCHAR* Format, ...) override
		{
			// An error met while unwinding is met again when the compile runs again.
			if (bUnwinding) { return INDEX_NONE; }
			va_list Arguments;
			va_start(Arguments, Format);
			char Buffer[1024];
			vsnprintf(Buffer, sizeof(Buffer), Format, Arguments);
			va_end(Arguments);
			Errors.AddUnique(FString(Buffer));
			return INDEX_NONE;
		}

		virtual EMaterialValueType GetType(int32 Code) override { return Chunks.IsValidIndex(Code) ? Chunks[Code].Type : MCT_Unknown; }
		virtual EMaterialQualityLevel::Type GetQualityLevel() override { return QualityLevel; }
		virtual ERHIFeatureLevel::Type GetFeatureLevel() override { return FeatureLevel; }

		virtual int32 Constant(float X) override
		{
			return AddStatement(MCT_Float1, FString::Printf(TEXT("%.8f"), X));
		}

		virtual int32 Constant3(float X, float Y, float Z) override
		{
			return AddStatement(MCT_Float3, FString::Printf(TEXT("MaterialFloat3(%.8f,%.8f,%.8f)"), X, Y, Z));
		}

		virtual int32 TextureCoordinate(uint32 CoordinateIndex) override
		{
			return AddStatement(MCT_Float2, FString::Printf(TEXT("Parameters.TexCoords[%u].xy"), CoordinateIndex));
		}

		virtual int32 Add(int32 A, int32 B) override { return Arithmetic(A, B, TEXT("+")); }
		virtual int32 Mul(int32 A, int32 B) override { return Arithmetic(A, B, TEXT("*")); }

		virtual int32 ComponentMask(int32 Vector, bool R, bool G, bool B, bool A) override
		{
			if (Vector == INDEX_NONE) { return INDEX_NONE; }
			const int32 Count = ComponentCount(GetType(Vector));
			if (Count == 0) { return Errorf(TEXT("Cannot mask a non-vector value of type %s"), *TypeName(GetType(Vector))); }
			const bool Channels[] = { R, G, B, A };
			FString Swizzle;
			for (int32 Channel = 0; Channel < 4; ++Channel)
			{
				if (!Channels[Channel]) { continue; }
				if (Channel >= Count && Count > 1) { return Errorf(TEXT("Not enough components in (%s) for component mask %d"), *Chunks[Vector].Code, Channel); }
				Swizzle += FString(1, &TEXT("rgba")[Count == 1 ? 0 : Channel]);
			}
			if (Swizzle.Len() == Count && Count > 1) { return Vector; }
			return AddStatement(FloatTypeOfCount(Swizzle.Len()), Chunks[Vector].Code + TEXT(".") + Swizzle);
		}

		virtual int32 Texture(UTexture* InTexture) override
		{
			if (bUnwinding) { return INDEX_NONE; }
			int32 Index = Textures.Find(InTexture);
			if (Index == INDEX_NONE) { Index = Textures.Add(InTexture); }
			Stage->Textures.AddUnique(Index);
			return AddChunk(MCT_Texture2D, FString::Printf(TEXT("Material_Texture2D_%d"), Index));
		}

		virtual int32 TextureSample(int32 TextureCode, int32 CoordinateCode) override
		{
			if (TextureCode == INDEX_NONE || CoordinateCode == INDEX_NONE) { return INDEX_NONE; }
			if (!(GetType(TextureCode) & MCT_Texture)) { return Errorf(TEXT("Sampling unknown texture type: %s"), *TypeName(GetType(TextureCode))); }
			const FString Coordinates = CastTo(CoordinateCode, MCT_Float2);
			if (Coordinates.IsEmpty()) { return INDEX_NONE; }
			const FString& Texture = Chunks[TextureCode].Code;
			return AddStatement(MCT_Float4, FString::Printf(TEXT("%s.Sample(%sSampler, %s)"), *Texture, *Texture, *Coordinates));
		}

		virtual bool GetStaticBoolValue(FName ParameterName, bool bDefaultValue) override
		{
			for (const FStaticSwitchParameter& Parameter : StaticParameters.StaticSwitchParameters)
			{
				if (Parameter.ParameterInfo.Name == ParameterName) { return Parameter.Value; }
			}
			return bDefaultValue;
		}

		virtual int32 SetMaterialAttributes(int32 BaseAttributes, const TArray<TPair<EMaterialProperty, int32>>& Attributes) override
		{
			const FString Base = BaseAttributes == INDEX_NONE ? FString(TEXT("DefaultMaterialAttributes")) : CastTo(BaseAttributes, MCT_MaterialAttributes);
			if (Base.IsEmpty()) { return INDEX_NONE; }
			const int32 Result = AddStatement(MCT_MaterialAttributes, Base);
			if (Result == INDEX_NONE) { return INDEX_NONE; }
			for (const TPair<EMaterialProperty, int32>& Attribute : Attributes)
			{
				const FString Value = Attribute.Value == INDEX_NONE ? FString() : CastTo(Attribute.Value, FMaterialAttributeDefinitionMap::GetValueType(Attribute.Key));
				if (Value.IsEmpty()) { return INDEX_NONE; }
				Stage->Statements += FString::Printf(TEXT("\t%s.%s = %s;\n"), *Chunks[Result].Code, *FMaterialAttributeDefinitionMap::GetAttributeName(Attribute.Key), *Value);
			}
			return Result;
		}

		virtual int32 GetMaterialAttribute(int32 Attributes, EMaterialProperty Property) override
		{
			if (Attributes == INDEX_NONE) { return INDEX_NONE; }
			if (GetType(Attributes) != MCT_MaterialAttributes) { return Errorf(TEXT("Expected material attributes, found %s"), *TypeName(GetType(Attributes))); }
			return AddStatement(FMaterialAttributeDefinitionMap::GetValueType(Property), Chunks[Attributes].Code + TEXT(".") + FMaterialAttributeDefinitionMap::GetAttributeName(Property));
		}

		virtual int32 FunctionInput(UMaterialExpressionFunctionInput* Input) override
		{
			if (bUnwinding) { return INDEX_NONE; }
			if (CurrentChain != RootChain)
			{
				for (const FFunctionExpressionInput& CallInput : Chains[CurrentChain].Call->FunctionInputs)
				{
					if (CallInput.ExpressionInput == Input && CallInput.Input.GetTracedInput().Expression)
					{
						// What feeds the call is compiled where the call is.
						const int32 Chain = PopCall();
						const int32 Code = CompileInput(CallInput.Input);
						PushChain(Chain);
						return Code;
					}
				}
			}
			if (Input->Preview.GetTracedInput().Expression) { return CompileInput(Input->Preview); }
			return Errorf(TEXT("Missing function input '%s'"), *Input->InputName.ToString());
		}

		virtual int32 CallFunction(UMaterialExpressionMaterialFunctionCall* Call, int32 OutputIndex) override
		{
			if (!Call->FunctionOutputs.IsValidIndex(OutputIndex) || !Call->FunctionOutputs[OutputIndex].ExpressionOutput)
			{
				return Errorf(TEXT("Function call %s has no output %d"), *Call->GetName(), OutputIndex);
			}
			if (CallsOnStack.count(Call) > 0) { return Errorf(TEXT("Function call %s calls itself"), *Call->GetName()); }
			PushCall(Call);
			const int32 Code = CompileExpression(Call->FunctionOutputs[OutputIndex].ExpressionOutput, 0);
			PopCall();
			return Code;
		}

	private:
		// -- Function calls ------------------------------------------------------------------
		// Code inside a function is compiled once per chain of calls that runs it. Each chain has a
		// number of its own and knows the chain it was called from, so that the chains met form a
		// tree: the call stack is one node of it, kept or restored in constant time, and neither
		// keys nor checks grow with how deeply calls nest.

		struct FCallChain
		{
			UMaterialExpressionMaterialFunctionCall* Call;
			int32 Caller;
			int32 Depth;
		};

		static constexpr int32 RootChain = 0;

		struct FChainKey
		{
			int32 Caller;
			const UMaterialExpressionMaterialFunctionCall* Call;
			bool operator==(const FChainKey& Other) const { return Caller == Other.Caller && Call == Other.Call; }
		};

		struct FChainKeyHash
		{
			size_t operator()(const FChainKey& Key) const { return std::hash<const void*>()(Key.Call) ^ (std::hash<int32>()(Key.Caller) * 31); }
		};

		void PushCall(UMaterialExpressionMaterialFunctionCall* Call)
		{
			const auto Found = ChainNumbers.emplace(FChainKey{ CurrentChain, Call }, Chains.Num());
			if (Found.second) { Chains.Add(FCallChain{ Call, CurrentChain, Chains[CurrentChain].Depth + 1 }); }
			PushChain(Found.first->second);
		}

		// Enters a chain called from the current one.
		void PushChain(int32 Chain)
		{
			CurrentChain = Chain;
			++CallsOnStack[Chains[Chain].Call];
		}

		// Leaves the current chain for its caller; gives the chain left.
		int32 PopCall()
		{
			const int32 Chain = CurrentChain;
			const auto OnStack = CallsOnStack.find(Chains[Chain].Call);
			if (--OnStack->second == 0) { CallsOnStack.erase(OnStack); }
			CurrentChain = Chains[Chain].Caller;
			return Chain;
		}

		// Moves the call stack to the chain: up to where both meet, then down. Costs the distance
		// between the two in the tree of chains.
		void SetCallStack(int32 Chain)
		{
			TArray<int32> Down;
			while (Chains[Chain].Depth > Chains[CurrentChain].Depth)
			{
				Down.Add(Chain);
				Chain = Chains[Chain].Caller;
			}
			while (Chains[CurrentChain].Depth > Chains[Chain].Depth) { PopCall(); }
			while (CurrentChain != Chain)
			{
				PopCall();
				Down.Add(Chain);
				Chain = Chains[Chain].Caller;
			}
			for (int32 Index = Down.Num() - 1; Index >= 0; --Index) { PushChain(Down[Index]); }
		}

		// -- Deep graphs ---------------------------------------------------------------------
		// Expressions compile their inputs by calling back into the translator, so each expression
		// along a chain is a few frames deeper on the call stack. Past MaxNesting expressions the
		// compile is put off instead: the translator unwinds to where it started (every call returns
		// INDEX_NONE at once, recording nothing), compiles the put-off expression first from a
		// shallow stack, and then runs the unwound compile again, which finds that code made. Any
		// graph a script builds is compiled this way however deep it is, in time that grows with it.

		struct FPutOffCompile
		{
			UMaterialExpression* Expression;
			int32 OutputIndex;
			int32 Chain;
			FCompileKey Key;
		};

		static constexpr int32 MaxNesting = 256;

		// The code of a material property: compiled again after every put-off compile is done.
		int32 CompileProperty(const FExpressionInput& Input)
		{
			for (;;)
			{
				const int32 Code = CompileInput(Input);
				if (PutOff.Num() == 0) { return Code; }
				CompilePutOff();
			}
		}

		// Compiles the put-off expressions, the latest first; one that puts off another waits above
		// it and is compiled again once that one is done.
		void CompilePutOff()
		{
			while (PutOff.Num() > 0)
			{
				bUnwinding = false;
				const FPutOffCompile Next = PutOff.Last();
				PutOffKeys.erase(Next.Key);
				SetCallStack(Next.Chain);
				CompileExpression(Next.Expression, Next.OutputIndex);
				if (bUnwinding)
				{
					PutOffKeys.insert(Next.Key);
					continue;
				}
				PutOff.Pop();
			}
			bUnwinding = false;
			SetCallStack(RootChain);
		}

		int32 PutOffCompile(UMaterialExpression* Expression, int32 OutputIndex, const FCompileKey& Key)
		{
			PutOff.Add(FPutOffCompile{ Expression, OutputIndex, CurrentChain, Key });
			PutOffKeys.insert(Key);
			bUnwinding = true;
			return INDEX_NONE;
		}

		int32 CompileExpression(UMaterialExpression* Expression, int32 OutputIndex)
		{
			if (bUnwinding) { return INDEX_NONE; }
			const FCompileKey Key{ Expression, OutputIndex, CurrentChain };
			const auto Known = Stage->Compiled.find(Key);
			if (Known != Stage->Compiled.end()) { return Known->second; }
			// Put-off compiles wait for the one running, so meeting one again is a loop too.
			if (InProgress.count(Key) > 0 || PutOffKeys.count(Key) > 0)
			{
				return Errorf(TEXT("The graph loops back into %s"), *Expression->GetName());
			}
			const TArray<FExpressionOutput>& Outputs = Expression->GetOutputs();
			if (Outputs.Num() > 0 && !Outputs.IsValidIndex(OutputIndex))
			{
				return Errorf(TEXT("%s has no output %d"), *Expression->GetName(), OutputIndex);
			}
			if ((int32)InProgress.size() >= MaxNesting) { return PutOffCompile(Expression, OutputIndex, Key); }
			InProgress.insert(Key);
			int32 Code = Expression->Compile(this, OutputIndex);
			InProgress.erase(Key);
			if (bUnwinding) { return INDEX_NONE; }
			NoteReached(Expression);
			if (Code != INDEX_NONE && Outputs.IsValidIndex(OutputIndex) && Outputs[OutputIndex].Mask && ComponentCount(GetType(Code)) > 0)
			{
				const FExpressionOutput& Output = Outputs[OutputIndex];
				Code = ComponentMask(Code, Output.MaskR != 0, Output.MaskG != 0, Output.MaskB != 0, Output.MaskA != 0);
			}
			Stage->Compiled.emplace(Key, Code);
			return Code;
		}

		void NoteReached(UMaterialExpression* Expression)
		{
			bool bAlreadyReached = false;
			ReachedSet.Add(Expression, &bAlreadyReached);
			if (!bAlreadyReached) { Reached.Add(Expression); }
		}

		int32 AddChunk(EMaterialValueType Type, const FString& Code)
		{
			if (bUnwinding) { return INDEX_NONE; }
			return Chunks.Add(FCodeChunk{ Code, Type });
		}

		// One statement: a local of the type holding the code.
		int32 AddStatement(EMaterialValueType Type, const FString& Code)
		{
			if (bUnwinding) { return INDEX_NONE; }
			const FString Local = FString::Printf(TEXT("Local%d"), NextLocal++);
			Stage->Statements += FString::Printf(TEXT("\t%s %s = %s;\n"), *TypeName(Type), *Local, *Code);
			return AddChunk(Type, Local);
		}

		int32 Arithmetic(int32 A, int32 B, const TCHAR* Operator)
		{
			if (A == INDEX_NONE || B == INDEX_NONE) { return INDEX_NONE; }
			const int32 CountA = ComponentCount(GetType(A));
			const int32 CountB = ComponentCount(GetType(B));
			if (CountA == 0 || CountB == 0 || (CountA != CountB && CountA != 1 && CountB != 1))
			{
				return Errorf(TEXT("Arithmetic between types %s and %s are undefined"), *TypeName(GetType(A)), *TypeName(GetType(B)));
			}
			return AddStatement(FloatTypeOfCount(FMath::Max(CountA, CountB)), FString::Printf(TEXT("(%s %s %s)"), *Chunks[A].Code, Operator, *Chunks[B].Code));
		}

		// The code of the chunk as a value of the type; empty after an error.
		FString CastTo(int32 Code, EMaterialValueType Type)
		{
			const EMaterialValueType From = GetType(Code);
			if (From == Type) { return Chunks[Code].Code; }
			if (ComponentCount(From) > 0 && ComponentCount(Type) > 0)
			{
				return FString::Printf(TEXT("((%s)%s)"), *TypeName(Type), *Chunks[Code].Code);
			}
			if (ComponentCount(From) > 0 && Type == MCT_ShadingModel)
			{
				return FString::Printf(TEXT("((uint)%s)"), *Chunks[Code].Code);
			}
			Errorf(TEXT("Cannot cast from %s to %s."), *TypeName(From), *TypeName(Type));
			return FString();
		}

		FString Declarations(const FStageCode& StageCode) const
		{
			FString Text;
			for (int32 Index : StageCode.Textures)
			{
				Text += FString::Printf(TEXT("Texture2D Material_Texture2D_%d;\nSamplerState Material_Texture2D_%dSampler;\n"), Index, Index);
			}
			return Text;
		}

		UMaterial& Material;
		const FStaticParameterSet& StaticParameters;
		ERHIFeatureLevel::Type FeatureLevel;
		EMaterialQualityLevel::Type QualityLevel;
		FStageCode Stages[2];
		FStageCode* Stage = &Stages[1];
		TArray<FCodeChunk> Chunks;
		TArray<FString> Errors;
		TArray<UTexture*> Textures;
		TArray<UMaterialExpression*> Reached;
		// Reached again, for membership tests that do not grow with the graph.
		TSet<const UMaterialExpression*> ReachedSet;
		// The chains of calls met, by number; the first is the material's own graph.
		TArray<FCallChain> Chains = { FCallChain{ nullptr, RootChain, 0 } };
		int32 CurrentChain = RootChain;
		std::unordered_map<const UMaterialExpressionMaterialFunctionCall*, int32> CallsOnStack;
		// The number of each chain of calls met, by its caller's chain and the call.
		std::unordered_map<FChainKey, int32, FChainKeyHash> ChainNumbers;
		// The keys of the expressions being compiled, to find a loop in the graph.
		FCompileKeySet InProgress;
		TArray<FPutOffCompile> PutOff;
		FCompileKeySet PutOffKeys;
		// Set while the translator unwinds to compile a put-off expression first.
		bool bUnwinding = false;
		int32 NextLocal = 0;
	};
}

FMaterialTranslation TranslateMaterial(UMaterial& Material, const FStaticParameterSet& StaticParameters, ERHIFeatureLevel::Type FeatureLevel, EMaterialQualityLevel::Type QualityLevel)
{
	FHLSLMaterialTranslator Translator(Material, StaticParameters, FeatureLevel, QualityLevel);
	return Translator.Translate();
}
