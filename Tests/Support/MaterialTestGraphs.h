#pragma once
#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialExpressionStaticSwitchParameter.h"
#include "Materials/MaterialExpressionTextureSample.h"
#include "Materials/MaterialFunction.h"
#include "UObject/Package.h"

// Small material graphs built in code, as a script with the material editing functions builds them.
namespace MaterialTestGraphs
{
	// A material in a package of its own, under /Game/MaterialTests.
	inline UMaterial* NewMaterial(const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/MaterialTests/")) + Name));
		return NewObject<UMaterial>(Package, Name, RF_Public | RF_Standalone);
	}

	inline UMaterialFunction* NewFunction(const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(*(FString(TEXT("/Game/MaterialTests/")) + Name));
		return NewObject<UMaterialFunction>(Package, Name, RF_Public | RF_Standalone);
	}

	template <typename ExpressionType>
	ExpressionType* Add(UMaterial* Material, int32 X = 0, int32 Y = 0)
	{
		ExpressionType* Expression = NewObject<ExpressionType>(Material);
		Expression->Material = Material;
		Expression->MaterialExpressionEditorX = X;
		Expression->MaterialExpressionEditorY = Y;
		Material->Expressions.Add(Expression);
		return Expression;
	}

	template <typename ExpressionType>
	ExpressionType* Add(UMaterialFunction* Function, int32 X = 0, int32 Y = 0)
	{
		ExpressionType* Expression = NewObject<ExpressionType>(Function);
		Expression->Function = Function;
		Expression->MaterialExpressionEditorX = X;
		Expression->MaterialExpressionEditorY = Y;
		Function->FunctionExpressions.Add(Expression);
		return Expression;
	}

	inline void Wire(FExpressionInput& Input, UMaterialExpression* From, int32 OutputIndex = 0)
	{
		Input.Connect(OutputIndex, From);
	}

	// A chain of Count additions in the graph, each adding its B constant (one) to the one before;
	// the first adds it to Start (to zero without one). Gives the last.
	template <typename OwnerType>
	UMaterialExpressionAdd* AddChain(OwnerType* Owner, UMaterialExpression* Start, int32 Count)
	{
		UMaterialExpressionAdd* Link = nullptr;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			UMaterialExpressionAdd* Next = Add<UMaterialExpressionAdd>(Owner);
			if (Link || Start) { Wire(Next->A, Link ? Link : Start); }
			Link = Next;
		}
		return Link;
	}

	// A chain of Count reroute knots in the graph from Start. Gives the last knot (Start without any).
	template <typename OwnerType>
	UMaterialExpression* RerouteChain(OwnerType* Owner, UMaterialExpression* Start, int32 Count)
	{
		UMaterialExpression* Link = Start;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			UMaterialExpressionReroute* Knot = Add<UMaterialExpressionReroute>(Owner);
			Wire(Knot->Input, Link);
			Link = Knot;
		}
		return Link;
	}

	// The demo graph: a texture sample times a constant, chosen or not by the static switch
	// "UseTint" (on by default) into Base Color; the sample's red channel into Roughness.
	struct FDemo
	{
		UMaterial* Material = nullptr;
		UTexture2D* Texture = nullptr;
		UMaterialExpressionTextureSample* Sample = nullptr;
		UMaterialExpressionConstant* Tint = nullptr;
		UMaterialExpressionMultiply* Multiply = nullptr;
		UMaterialExpressionStaticSwitchParameter* Switch = nullptr;
	};

	inline FDemo MakeDemo(const TCHAR* Name = TEXT("M_Demo"))
	{
		FDemo Demo;
		Demo.Material = NewMaterial(Name);
		Demo.Texture = NewObject<UTexture2D>(Demo.Material->GetOutermost(), TEXT("T_Bricks"), RF_Public);
		Demo.Sample = Add<UMaterialExpressionTextureSample>(Demo.Material, -400, 0);
		Demo.Sample->Texture = Demo.Texture;
		Demo.Tint = Add<UMaterialExpressionConstant>(Demo.Material, -400, 200);
		Demo.Tint->R = 0.5f;
		Demo.Multiply = Add<UMaterialExpressionMultiply>(Demo.Material, -200, 0);
		Wire(Demo.Multiply->A, Demo.Sample, 0);
		Wire(Demo.Multiply->B, Demo.Tint);
		Demo.Switch = Add<UMaterialExpressionStaticSwitchParameter>(Demo.Material, -100, 0);
		Demo.Switch->ParameterName = TEXT("UseTint");
		Demo.Switch->DefaultValue = true;
		Wire(Demo.Switch->A, Demo.Multiply);
		Wire(Demo.Switch->B, Demo.Sample, 0);
		Wire(Demo.Material->BaseColor, Demo.Switch);
		Wire(Demo.Material->Roughness, Demo.Sample, 1);
		return Demo;
	}
}
