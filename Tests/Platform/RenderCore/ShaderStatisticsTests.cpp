#include "Shader.h"
#include "VertexFactory.h"
#include <gtest/gtest.h>

TEST(ShaderStatistics, InstructionsAreTheOperationsInsideFunctionsAndSamplersTheirDeclarations)
{
	const FString Source =
		TEXT("Texture2D Material_Texture2D_0;\nSamplerState Material_Texture2D_0Sampler;\n")
		TEXT("void Main(in float2 UV)\n{\n")
		TEXT("\tMaterialFloat4 Local0 = Material_Texture2D_0.Sample(Material_Texture2D_0Sampler, UV);\n")
		TEXT("\tMaterialFloat Local1 = (Local0.r * 0.5) + 1.0; // a comment * + -\n")
		TEXT("}\n");
	const FShaderStatistics Statistics = MeasureShaderSource(Source);
	EXPECT_EQ(Statistics.NumTextureSamplers, 1u);
	EXPECT_EQ(Statistics.NumInstructions, 5u) << "two assignments, one sample call, a multiply and an add";
	EXPECT_EQ(Statistics.CodeSize, (uint32)Source.Len());
	EXPECT_EQ(MeasureShaderSource(TEXT("")).NumInstructions, 0u);
}

TEST(VertexFactoryTypes, AreFoundByName)
{
	ASSERT_NE(FVertexFactoryType::GetVFByName(TEXT("FLocalVertexFactory")), nullptr);
	EXPECT_STREQ(FVertexFactoryType::GetVFByName(TEXT("FLocalVertexFactory"))->GetName(), TEXT("FLocalVertexFactory"));
	EXPECT_EQ(FVertexFactoryType::GetVFByName(TEXT("FNoSuchFactory")), nullptr);
}
