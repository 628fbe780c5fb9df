// The growth of every structure a script or a file can make long, deep or looping: each case sets
// up its work at a size n and at 8n (a few at 16n) and times the thread's processor time of both
// in interleaved rounds. Work that grows linearly (or by n log n) takes about 8 times as long at
// 8n; quadratic work 64 times. A ratio above 24 (48 at 16n) is timed again, three attempts in all,
// and fails only when every attempt is above it: a busy neighbour can slow the larger size for a
// moment, quadratic work misses every time. Work that costs what is in view, whatever n, has a cap
// of 4 instead. This checks growth, not speed; each n keeps its case well under a second.
#include "PythonInterface/PythonMaterialLib.h"
#include "ContextMenu.h"
#include "Mimic/MimicData.h"
#include "Mimic/MimicJsonLoader.h"
#include "Engine/DataTable.h"
#include "Engine/UserDefinedStruct.h"
#include "Factories/StaticMeshImport.h"
#include "Kismet2/StructureEditorUtils.h"
#include "DataTableEditorUtils.h"
#include "Misc/PackageName.h"
#include "MaterialTestGraphs.h"
#include "TestTempFolder.h"
#include "HAL/FileManager.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialInstanceConstant.h"
#include "AssetToolsModule.h"
#include "EditorAssetLibrary.h"
#include "TestProject.h"
#include "ThreadTime.h"
#include "LongTexts.h"
#include "UObject/PackageFile.h"
#include "UObject/UnrealType.h"
#include "Widgets/Views/SListView.h"
#include "Widgets/Views/STreeView.h"
#include "Fonts/FontMeasure.h"
#include "Rendering/DrawElements.h"
#include "Rendering/SlateDrawingModule.h"
#include "Styling/CoreStyle.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/SWindow.h"
#include "Widgets/Text/STextBlock.h"
#include "Widgets/SBoxPanel.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <malloc.h>
#include <fstream>
#include <string>

using namespace MaterialTestGraphs;

namespace
{
	typedef std::function<void()> FWork;

	// One row of the table: the work at a size, set up untimed, and the smaller size.
	struct FGrowthCase
	{
		const char* Name;
		std::function<FWork(int32)> Prepare;
		int32 N;
	};

	void PrintTo(const FGrowthCase& Case, std::ostream* Stream) { *Stream << Case.Name; }

	constexpr double MaximumRatio = 24.0;

	// -- Material graphs -------------------------------------------------------------------------

	// A material whose Base Color is the end of a chain of Count additions.
	UMaterial* AdditionChain(int32 Count)
	{
		UMaterial* Material = NewMaterial(*FString::Printf(TEXT("M_Chain%d"), Count));
		Wire(Material->BaseColor, AddChain(Material, nullptr, Count));
		return Material;
	}

	// A material whose Base Color is a constant through a chain of Count reroute knots.
	UMaterial* MaterialOfRerouteChain(int32 Count)
	{
		UMaterial* Material = NewMaterial(*FString::Printf(TEXT("M_Reroutes%d"), Count));
		Wire(Material->BaseColor, RerouteChain(Material, Add<UMaterialExpressionConstant>(Material), Count));
		return Material;
	}

	// Count functions, each calling the next; the last calls the first when looping. Gives the first.
	UMaterialFunction* FunctionCalls(int32 Count, bool bLooping)
	{
		TArray<UMaterialFunction*> Functions;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Functions.Add(NewFunction(*FString::Printf(TEXT("MF_Calls%s%d_%d"), bLooping ? TEXT("Looping") : TEXT(""), Count, Index)));
		}
		for (int32 Index = 0; Index + 1 < Count || (bLooping && Index < Count); ++Index)
		{
			Add<UMaterialExpressionMaterialFunctionCall>(Functions[Index])->SetMaterialFunction(Functions[(Index + 1) % Count]);
		}
		return Functions[0];
	}

	FWork FunctionExpressions(int32 Count, bool bLooping)
	{
		UMaterialFunction* First = FunctionCalls(Count, bLooping);
		return [First]()
		{
			TArray<UMaterialExpression*> Expressions;
			UPythonMaterialLib::GetMaterialFunctionExpressions(First, Expressions, true);
		};
	}

	// The demo material under a chain of Count instances, each the parent of the next. Gives the last.
	UMaterialInstanceConstant* InstanceChain(int32 Count)
	{
		UMaterialInterface* Parent = MakeDemo(*FString::Printf(TEXT("M_Instances%d"), Count)).Material;
		UMaterialInstanceConstant* Instance = nullptr;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Instance = NewObject<UMaterialInstanceConstant>(GetTransientPackage(), *FString::Printf(TEXT("MI_Chain%d_%d"), Count, Index));
			Instance->SetParentEditorOnly(Parent);
			Parent = Instance;
		}
		return Instance;
	}

	// A material whose Base Color comes through Count nested function calls: each function's output
	// is a call of the next, and the last function's output is a constant.
	UMaterial* MaterialOfNestedCalls(int32 Count)
	{
		UMaterialFunction* Callee = nullptr;
		for (int32 Index = Count - 1; Index >= 0; --Index)
		{
			UMaterialFunction* Function = NewFunction(*FString::Printf(TEXT("MF_Nested%d_%d"), Count, Index));
			UMaterialExpressionFunctionOutput* Output = Add<UMaterialExpressionFunctionOutput>(Function);
			if (Callee)
			{
				UMaterialExpressionMaterialFunctionCall* Call = Add<UMaterialExpressionMaterialFunctionCall>(Function);
				Call->SetMaterialFunction(Callee);
				Wire(Output->A, Call);
			}
			else { Wire(Output->A, Add<UMaterialExpressionConstant>(Function)); }
			Callee = Function;
		}
		UMaterial* Material = NewMaterial(*FString::Printf(TEXT("M_Nested%d"), Count));
		UMaterialExpressionMaterialFunctionCall* Call = Add<UMaterialExpressionMaterialFunctionCall>(Material);
		Call->SetMaterialFunction(Callee);
		Wire(Material->BaseColor, Call);
		return Material;
	}

	// -- Assets ----------------------------------------------------------------------------------

	// Count assets created in one new folder and each saved, as a script fills a folder; every
	// round fills a folder of its own.
	FWork AssetsInOneFolder(int32 Count)
	{
		TestProject::Reset();
		return [Count, Round = 0]() mutable
		{
			const FString Folder = FString::Printf(TEXT("/Game/Growth/Folder%d_%d"), Count, Round++);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				UObject* Asset = FAssetToolsModule::GetModule().CreateAsset(FString::Printf(TEXT("MI_Asset%d"), Index), Folder, UMaterialInstanceConstant::StaticClass());
				EXPECT_TRUE(Asset && UEditorAssetLibrary::SaveLoadedAsset(Asset, false));
			}
		};
	}

	// -- Lists and trees -------------------------------------------------------------------------

	TArray<FString> Labels(int32 Count)
	{
		TArray<FString> Items;
		for (int32 Index = 0; Index < Count; ++Index) { Items.Add(FString::Printf(TEXT("Item %d"), Index)); }
		return Items;
	}

	// A data object with one list view over its store, as a window build makes it.
	UMimicData* DataWithList()
	{
		const FString Path = TEXT("/Slots_0/SListView<TSharedPtr<FString>>");
		UMimicData* Data = NewObject<UMimicData>();
		Data->AddToRoot();
		TSharedPtr<SListView<TSharedPtr<FString>>> List = SNew(SListView<TSharedPtr<FString>>).ListItemsSource(&Data->SaveListViewItems(Path, TEXT("Files"), {}));
		Data->AddNamedWidget(TEXT("Files"), Path, List);
		return Data;
	}

	FWork ListItems(int32 Count)
	{
		UMimicData* Data = DataWithList();
		return [Data, Items = Labels(Count)]()
		{
			Data->SetListViewItems(TEXT("Files"), Items);
			TArray<FString> Read;
			TArray<int32> States;
			Data->GetListViewItems(TEXT("Files"), Read, States);
		};
	}

	// A tree view of Count items whose parents are given by Parent(Index).
	FWork TreeItems(int32 Count, int32 (*Parent)(int32))
	{
		const FString Path = TEXT("/Slots_0/STreeView<TSharedPtr<FString>>");
		UMimicData* Data = NewObject<UMimicData>();
		Data->AddToRoot();
		TSharedPtr<STreeView<TSharedPtr<FString>>> Tree = SNew(STreeView<TSharedPtr<FString>>).TreeItemsSource(&Data->SaveTreeViewItems(Path, TEXT("Tree"), {}, {}));
		Data->AddNamedWidget(TEXT("Tree"), Path, Tree);
		TArray<int32> Parents;
		for (int32 Index = 0; Index < Count; ++Index) { Parents.Add(Parent(Index)); }
		return [Data, Tree, Items = Labels(Count), Parents]() { Data->SetTreeViewItems(TEXT("Tree"), Items, Parents); };
	}

	int32 UnderTheFirst(int32 Index) { return Index == 0 ? -1 : 0; }
	int32 UnderThePrevious(int32 Index) { return Index - 1; }

	// A tool file of Count labels in a vertical box, each row after a comment line.
	FWork ToolFile(int32 Count)
	{
		std::string Text = "{\n\t\"TabLabel\": \"Growth\",\n\t\"SVerticalBox\": { \"Slots\": [\n";
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Text += "\t\t// row " + std::to_string(Index) + "\n\t\t{ \"AutoHeight\": true, \"STextBlock\": { \"Text\": \"Label " + std::to_string(Index) + "\" } }" + (Index + 1 < Count ? ",\n" : "\n");
		}
		Text += "\t] }\n}\n";
		const std::shared_ptr<FTestTempFolder> Folder = std::make_shared<FTestTempFolder>();
		const FString Path = Folder->Write("Growth.json", Text);
		return [Folder, Path]()
		{
			FString Error;
			EXPECT_TRUE(LoadToolJson(Path, Error).IsValid()) << *Error;
		};
	}

	// A menu file whose main menu holds Count entries.
	FWork MenuFile(int32 Count)
	{
		std::string Text = "{\n\t\"OnMainMenu\": {\n\t\t\"name\": \"Main\",\n\t\t\"items\": [\n";
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Text += "\t\t\t{ \"name\": \"Entry " + std::to_string(Index) + "\", \"command\": \"print(" + std::to_string(Index) + ")\" }" + (Index + 1 < Count ? ",\n" : "\n");
		}
		Text += "\t\t]\n\t}\n}\n";
		const std::shared_ptr<FTestTempFolder> Folder = std::make_shared<FTestTempFolder>();
		const FString Path = Folder->Write("MenuConfig.json", Text);
		return [Folder, Path]()
		{
			TSharedPtr<FMenuItem> Root;
			EXPECT_TRUE(LoadMenuItems(Path, TEXT("OnMainMenu"), Root));
		};
	}

	// -- Data tables -----------------------------------------------------------------------------

	// A table over a struct of Members int members.
	UDataTable* Table(int32 Members, const FString& Name)
	{
		UUserDefinedStruct* Struct = FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(*(TEXT("/Game/Growth/S_") + Name)), *(TEXT("S_") + Name), RF_Public | RF_Standalone);
		const FGuid First = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
		for (int32 Member = 0; Member < Members; ++Member)
		{
			FStructureEditorUtils::AddVariable(Struct, FEdGraphPinType(TEXT("int"), NAME_None, nullptr, EPinContainerType::None, false, FEdGraphTerminalType()));
		}
		FStructureEditorUtils::RemoveVariable(Struct, First);
		UDataTable* Result = NewObject<UDataTable>(CreatePackage(*(TEXT("/Game/Growth/DT_") + Name)), *(TEXT("DT_") + Name), RF_Public | RF_Standalone);
		Result->RowStruct = Struct;
		return Result;
	}

	// The CSV text of Rows rows over the table's columns, each cell a number.
	FString Csv(const UDataTable* InTable, int32 Rows)
	{
		TArray<FString> Titles = InTable->GetColumnTitles();
		Titles.Remove(TEXT("Name"));
		FString Text = TEXT("---,") + FString::Join(Titles, TEXT(",")) + TEXT("\r\n");
		for (int32 Row = 0; Row < Rows; ++Row)
		{
			Text += FString::Printf(TEXT("Row_%d"), Row);
			for (int32 Column = 0; Column < Titles.Num(); ++Column) { Text += FString::Printf(TEXT(",%d"), Row + Column); }
			Text += TEXT("\r\n");
		}
		return Text;
	}

	FWork CsvImport(int32 Rows, int32 Members, const FString& Name)
	{
		UDataTable* Imported = Table(Members, Name);
		return [Imported, Text = Csv(Imported, Rows)]() { Imported->CreateTableFromCSVString(Text); };
	}

	// -- References to names holding quotes -------------------------------------------------------

	// A table whose one row holds an array of references to Count materials named M'0, M'1 ...
	// of one package, and the text of that array.
	struct FQuotedReferences
	{
		UDataTable* Table;
		FString Text;
	};

	FQuotedReferences QuotedReferences(int32 Count)
	{
		UPackage* Materials = CreatePackage(*FString::Printf(TEXT("/Game/Growth/Quoted%d"), Count));
		FString Text = TEXT("(");
		for (int32 Index = 0; Index < Count; ++Index)
		{
			UMaterial* Material = NewObject<UMaterial>(Materials, *FString::Printf(TEXT("M'%d"), Index), RF_Public | RF_Standalone);
			Text += (Index ? TEXT(",") : TEXT("")) + FObjectPropertyBase::GetExportPath(Material);
		}
		Text += TEXT(")");
		const FString Name = FString::Printf(TEXT("QuotedReferences%d"), Count);
		UUserDefinedStruct* Struct = FStructureEditorUtils::CreateUserDefinedStruct(CreatePackage(*(TEXT("/Game/Growth/S_") + Name)), *(TEXT("S_") + Name), RF_Public | RF_Standalone);
		const FGuid First = FStructureEditorUtils::GetVarDesc(Struct)[0].VarGuid;
		FStructureEditorUtils::AddVariable(Struct, FEdGraphPinType(TEXT("object"), NAME_None, UMaterial::StaticClass(), EPinContainerType::Array, false, FEdGraphTerminalType()));
		FStructureEditorUtils::RemoveVariable(Struct, First);
		UDataTable* Table = NewObject<UDataTable>(CreatePackage(*(TEXT("/Game/Growth/DT_") + Name)), *(TEXT("DT_") + Name), RF_Public | RF_Standalone);
		Table->RowStruct = Struct;
		FDataTableEditorUtils::AddRow(Table, TEXT("Row"));
		return { Table, Text };
	}

	// Writes the array's text into the row's cell; the problem, empty when there is none.
	FString WriteCell(const FQuotedReferences& References)
	{
		UDataTable* Table = References.Table;
		return UDataTable::AssignStringToProperty(References.Text, Table->GetTablePropertyArray()[0], Table->FindRowUnchecked(TEXT("Row")));
	}

	FWork WriteQuotedReferences(int32 Count)
	{
		return [References = QuotedReferences(Count)]() { EXPECT_EQ(WriteCell(References), FString()); };
	}

	// Loads the saved table, then renames its package out of the way, so that the next round loads
	// the file again; the materials and the struct, standalone, stay.
	FWork LoadQuotedReferences(int32 Count)
	{
		const FQuotedReferences References = QuotedReferences(Count);
		UPackage* Package = References.Table->GetOutermost();
		EXPECT_EQ(WriteCell(References), FString());
		FString Filename;
		EXPECT_TRUE(FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension())
			&& UPackage::SavePackage(Package, References.Table, RF_Standalone, *Filename));
		const FString PackageName = Package->GetName();
		return [PackageName, Count, Round = 0]() mutable
		{
			UPackage* Loaded = FindPackage(nullptr, *PackageName);
			Loaded->Rename(*FString::Printf(TEXT("/Temp/Growth/Loaded%d_%d"), Count, Round++));
			Loaded = LoadPackage(nullptr, *PackageName, 0);
			UDataTable* Table = Loaded ? FindObject<UDataTable>(Loaded, *FPackageName::GetShortName(PackageName)) : nullptr;
			ASSERT_NE(Table, nullptr);
			const FArrayProperty* Cell = CastField<FArrayProperty>(Table->GetTablePropertyArray()[0]);
			EXPECT_EQ(FScriptArrayHelper(Cell, Cell->ContainerPtrToValuePtr<void>(Table->FindRowUnchecked(TEXT("Row")))).Num(), Count);
		};
	}

	// -- Texts ------------------------------------------------------------------------------------

	// One line of at least Bytes bytes of words.
	FString LineOfWords(int32 Bytes)
	{
		FString Line;
		for (int32 Word = 0; Line.Len() < Bytes; ++Word) { Line += FString::Printf(TEXT("word%d "), Word); }
		return Line;
	}

	// One line of Bytes bytes of words, measured by a measure of its own (nothing kept from a
	// round before) and drawn into a picture of a window's width: measuring costs the line's
	// length, drawing what is in view.
	FWork LongLine(int32 Bytes)
	{
		const FString Line = LineOfWords(Bytes);
		const FSlateFontInfo Font = FCoreStyle::GetDefaultFontStyle(TEXT("Regular"), 9);
		return [Line, Font]()
		{
			const TSharedRef<FSlateFontMeasure> Measure = FSlateFontMeasure::Create();
			const FVector2D Size = Measure->Measure(Line, Font);
			FSlateWindowElementList Elements(nullptr, FSlateRect(0.0f, 0.0f, 400.0f, 20.0f));
			FSlateDrawElement::MakeText(Elements, 0, FPaintGeometry(FVector2D(-Size.X / 2.0, 0.0), Size, 1.0f), Line, Font, ESlateDrawEffect::None, FLinearColor::White);
			TArray<FColor> Pixels;
			EXPECT_TRUE(ISlateDrawingModule::Get().MakeRasterizer(*Measure)->Draw(Elements, FVector2D::ZeroVector, FIntPoint(400, 20), Pixels));
		};
	}

	// A window of this size holding Content, drawn once untimed; the work is a later frame of it,
	// laid out, painted and pictured, with nothing changed.
	FWork LaterFrameOf(const TSharedRef<SWidget>& Content, const FVector2D& ClientSize)
	{
		const TSharedRef<SWindow> Window = FSlateApplication::Get().AddWindow(SNew(SWindow).CreateTitleBar(false).ClientSize(ClientSize)[Content]);
		const auto Frame = [Window]()
		{
			TArray<FColor> Pixels;
			FIntVector Size;
			EXPECT_TRUE(FSlateApplication::Get().TakeScreenshot(Window, Pixels, Size));
		};
		Frame();
		return Frame;
	}

	// A window of Count text blocks one under the other, each of its own line of about 20 KB,
	// drawn once untimed (which measures every line); the work is a later frame, laid out, painted
	// and pictured, with nothing changed: it costs what is in view, however many long texts the
	// window holds.
	FWork ManyLongTextsLaterFrame(int32 Count)
	{
		if (!FSlateApplication::IsInitialized()) { FSlateApplication::Create(); }
		const FString Line = LineOfWords(20000);
		const TSharedRef<SVerticalBox> Texts = SNew(SVerticalBox);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Texts->AddSlot().AutoHeight()[SNew(STextBlock).Text(FText::FromString(FString::Printf(TEXT("text %d "), Index) + Line))];
		}
		return LaterFrameOf(Texts, FVector2D(400.0, 300.0));
	}

	// A text block of one line in a window, drawn once untimed (which measures the whole line); the
	// work is a later frame of the window, laid out, painted and pictured, with nothing changed:
	// it costs what is in view, whether the line is cut into pieces or laid out whole and kept.
	FWork LineLaterFrame(const FString& Line)
	{
		if (!FSlateApplication::IsInitialized()) { FSlateApplication::Create(); }
		return LaterFrameOf(SNew(STextBlock).Text(FText::FromString(Line)), FVector2D(400.0, 20.0));
	}

	// -- Meshes and packages ---------------------------------------------------------------------

	// OBJ text of a strip of Count triangles; with materials, each triangle uses one of its own.
	std::string ObjStrip(int32 Count, bool bMaterialPerTriangle)
	{
		std::string Text;
		for (int32 Column = 0; Column < Count / 2 + 2; ++Column)
		{
			Text += "v " + std::to_string(Column) + " 0 0\nv " + std::to_string(Column) + " 1 0\n";
		}
		for (int32 Triangle = 0; Triangle < Count; ++Triangle)
		{
			if (bMaterialPerTriangle) { Text += "usemtl M" + std::to_string(Triangle) + "\n"; }
			const int32 Base = Triangle / 2 * 2 + 1;
			Text += Triangle % 2 == 0 ? "f " + std::to_string(Base) + " " + std::to_string(Base + 2) + " " + std::to_string(Base + 1) + "\n"
				: "f " + std::to_string(Base + 1) + " " + std::to_string(Base + 2) + " " + std::to_string(Base + 3) + "\n";
		}
		return Text;
	}

	FWork ReadObj(int32 Count, bool bMaterialPerTriangle)
	{
		return [Text = ObjStrip(Count, bMaterialPerTriangle)]()
		{
			StaticMeshImport::FImportedMeshFile File;
			FString Error;
			EXPECT_TRUE(StaticMeshImport::ReadMeshFile((const uint8*)Text.data(), (int64)Text.size(), TEXT("obj"), File, Error)) << *Error;
		};
	}

	FWork PackageImports(int32 Count)
	{
		FString Text = TEXT("KestrixPackage 2\nPackage \"/Game/Growth/P\"\n");
		for (int32 Index = 0; Index < Count; ++Index) { Text += FString::Printf(TEXT("Import \"/Game/Growth/Imported%d\"\n"), Index); }
		return [Text]()
		{
			FPackageFileContents Contents;
			FString Error;
			EXPECT_TRUE(PackageFile::Parse(Text, Contents, Error)) << *Error;
		};
	}

	// -- Start-up ---------------------------------------------------------------------------------

	// A project whose Saved folder holds Count files of no concern to the editor beside its record
	// folder of writes in progress (holding a note of the user's); the work is the start-up sweep
	// of what killed writes left, 200 times over: it reads the records alone, so it costs the same
	// however many other files the project holds.
	FWork StartUpSweepAmongUnrelatedFiles(int32 Count)
	{
		const std::shared_ptr<FTestTempFolder> Project = std::make_shared<FTestTempFolder>();
		for (int32 Index = 0; Index < Count; ++Index) { Project->Write("Saved/Unrelated/File" + std::to_string(Index) + ".png.saving", ""); }
		const FString Records = Project->Write("Saved/WritesInProgress/notes.txt", "the user's");
		return [Project, Folder = FPaths::GetPath(Records)]()
		{
			for (int32 Sweep = 0; Sweep < 200; ++Sweep) { EXPECT_TRUE(IFileManager::Get().RemoveWhatKilledWritesLeft(Folder).IsEmpty()); }
		};
	}

	// -- Memory -----------------------------------------------------------------------------------

	// A size the kernel gives for this process (VmRSS, VmHWM ...), in bytes; -1 when not there.
	int64 ProcessMemory(const char* Key)
	{
		std::ifstream Status("/proc/self/status");
		const std::string Prefix = std::string(Key) + ":";
		for (std::string Line; std::getline(Status, Line);)
		{
			if (Line.rfind(Prefix, 0) == 0) { return std::stoll(Line.substr(Prefix.size())) * 1024; }
		}
		return -1;
	}

	// Starts the peak of resident memory (VmHWM) over from what is resident now.
	bool ResetMemoryPeak()
	{
		std::ofstream ClearRefs("/proc/self/clear_refs");
		return static_cast<bool>(ClearRefs << "5" << std::flush);
	}

	const FGrowthCase Cases[] = {
		{ "MaterialChainHlsl", [](int32 N) -> FWork { UMaterial* M = AdditionChain(N); return [M]() { FString Source; UPythonMaterialLib::GetHLSLCode(M, Source); }; }, 1000 },
		{ "MaterialChainShaderMapInfo", [](int32 N) -> FWork { UMaterial* M = AdditionChain(N); return [M]() { UPythonMaterialLib::GetShaderMapInfo(M, TEXT("PCD3D_SM5")); }; }, 1000 },
		{ "MaterialChainReferencedExpressions", [](int32 N) -> FWork { UMaterial* M = AdditionChain(N); return [M]() { TArray<UMaterialExpression*> Found; UPythonMaterialLib::GetAllReferencedExpressions(M, Found); }; }, 1000 },
		{ "RerouteChainConnections", [](int32 N) -> FWork { UMaterial* M = MaterialOfRerouteChain(N); return [M]() { UPythonMaterialLib::GetMaterialConnections(M); }; }, 4000 },
		{ "RerouteChainContent", [](int32 N) -> FWork { UMaterial* M = MaterialOfRerouteChain(N); return [M]() { UPythonMaterialLib::GetMaterialContent(M); }; }, 500 },
		{ "MaterialInstanceChainSwitch", [](int32 N) -> FWork { UMaterialInstanceConstant* I = InstanceChain(N); return [I]() { UPythonMaterialLib::SetStaticSwitchParameterValue(I, TEXT("UseTint"), false, true); }; }, 2000 },
		{ "MaterialInstanceChainHlsl", [](int32 N) -> FWork { UMaterialInstanceConstant* I = InstanceChain(N); return [I]() { FString Source; UPythonMaterialLib::GetHLSLCode(I, Source); }; }, 2000 },
		{ "NestedFunctionCallsHlsl", [](int32 N) -> FWork { UMaterial* M = MaterialOfNestedCalls(N); return [M]() { FString Source; UPythonMaterialLib::GetHLSLCode(M, Source); }; }, 1000 },
		{ "FunctionCallChain", [](int32 N) { return FunctionExpressions(N, false); }, 2000 },
		{ "FunctionCallCycle", [](int32 N) { return FunctionExpressions(N, true); }, 2000 },
		{ "ListViewItems", [](int32 N) { return ListItems(N); }, 20000 },
		{ "TreeByBreadth", [](int32 N) { return TreeItems(N, UnderTheFirst); }, 20000 },
		{ "TreeByDepth", [](int32 N) { return TreeItems(N, UnderThePrevious); }, 20000 },
		{ "ToolFileWidgets", [](int32 N) { return ToolFile(N); }, 2000 },
		{ "MenuEntries", [](int32 N) { return MenuFile(N); }, 2000 },
		{ "CsvRows", [](int32 N) { return CsvImport(N, 4, FString::Printf(TEXT("Rows%d"), N)); }, 4000 },
		{ "CsvColumns", [](int32 N) { return CsvImport(20, N, FString::Printf(TEXT("Columns%d"), N)); }, 100 },
		{ "MeshTriangles", [](int32 N) { return ReadObj(N, false); }, 2000 },
		{ "MeshMaterials", [](int32 N) { return ReadObj(N, true); }, 500 },
		{ "PackageImports", [](int32 N) { return PackageImports(N); }, 10000 },
		{ "AssetsInOneFolder", [](int32 N) { return AssetsInOneFolder(N); }, 200 },
		{ "LongLineMeasureAndDraw", [](int32 N) { return LongLine(N); }, 32768 },
		{ "LongLineLaterFrame", [](int32 N) { return LineLaterFrame(LineOfWords(N)); }, 131072 },
	};

	// Work that costs what is in view, whatever n: eight times the size costs about the same.
	constexpr double MaximumInViewRatio = 4.0;

	const FGrowthCase InViewCases[] = {
		{ "ManyLongTextsLaterFrame", [](int32 N) { return ManyLongTextsLaterFrame(N); }, 64 },
		{ "StartUpSweepAmongUnrelatedFiles", [](int32 N) { return StartUpSweepAmongUnrelatedFiles(N); }, 1000 },
		{ "PrintedListLaterFrame", [](int32 N) { return LineLaterFrame(PrintedList(N)); }, 131072 },
		{ "RightToLeftLineLaterFrame", [](int32 N) { return LineLaterFrame(HebrewWords(N)); }, 65536 },
	};

	// Work timed at n and at 16n, where a square would be plain (256 against 16).
	constexpr double MaximumSixteenfoldRatio = 48.0;

	const FGrowthCase SixteenfoldCases[] = {
		{ "QuotedNameReferencesWrite", [](int32 N) { return WriteQuotedReferences(N); }, 400 },
		{ "QuotedNameReferencesLoad", [](int32 N) { return LoadQuotedReferences(N); }, 400 },
	};

	class Growth : public ::testing::TestWithParam<FGrowthCase>
	{
	protected:
		// No backlog of the libraries' log lines; freed memory kept in the process, as the engine's
		// allocator keeps it, so that the larger size does not pay for fresh pages on every round.
		static void SetUpTestSuite()
		{
			GLog->EnableBacklog(false);
			mallopt(M_TRIM_THRESHOLD, 1 << 30);
			mallopt(M_MMAP_THRESHOLD, 32 << 20);
		}
	};
}

namespace
{
	void ExpectGrowthAtMost(const FGrowthCase& Case, double Maximum, int32 Factor = 8)
	{
		const ThreadTime::FGrowth Measured = ThreadTime::Growth(Case.Prepare, Case.N, Factor, Maximum);
		EXPECT_LE(Measured.Ratio(), Maximum) << Case.Name << ": n = " << Case.N << " takes " << Measured.SmallMilliseconds << " ms, " << Factor << "n takes "
			<< Measured.LargeMilliseconds << " ms (ratio " << Measured.Ratio() << ")";
		std::printf("%s: n = %d %.2f ms, %dn %.2f ms, ratio %.1f\n", Case.Name, Case.N, Measured.SmallMilliseconds, Factor, Measured.LargeMilliseconds, Measured.Ratio());
	}

	std::string CaseName(const ::testing::TestParamInfo<FGrowthCase>& Info) { return std::string(Info.param.Name); }

	class GrowthInView : public Growth {};

	class SixteenfoldGrowth : public Growth {};
}

TEST_P(Growth, EightTimesTheSizeCostsAtMost24TimesTheTime)
{
	ExpectGrowthAtMost(GetParam(), MaximumRatio);
}

INSTANTIATE_TEST_SUITE_P(Structures, Growth, ::testing::ValuesIn(Cases), CaseName);

TEST_P(GrowthInView, EightTimesTheSizeCostsAtMostFourTimesTheTime)
{
	ExpectGrowthAtMost(GetParam(), MaximumInViewRatio);
}

INSTANTIATE_TEST_SUITE_P(Structures, GrowthInView, ::testing::ValuesIn(InViewCases), CaseName);

TEST_P(SixteenfoldGrowth, SixteenTimesTheSizeCostsAtMost48TimesTheTime)
{
	ExpectGrowthAtMost(GetParam(), MaximumSixteenfoldRatio, 16);
}

INSTANTIATE_TEST_SUITE_P(Structures, SixteenfoldGrowth, ::testing::ValuesIn(SixteenfoldCases), CaseName);

// The peak of resident memory that a CSV import adds, against its text, at n and 8n rows: the
// import reads the text one row at a time, so its peak is the finished table and a row's cells,
// never the text as cells all at once. The text is made before the peak starts.
TEST(GrowthOfMemory, ACsvImportPeaksAtMostFiveTimesItsTextAtEverySize)
{
#if defined(__SANITIZE_ADDRESS__)
	GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine and shadow memory beside it: resident memory is not the import's";
#endif
	if (!ResetMemoryPeak()) { GTEST_SKIP() << "the peak of resident memory cannot be reset here (/proc/self/clear_refs)"; }
	GLog->EnableBacklog(false);
	for (const int32 Rows : { 12500, 100000 })
	{
		UDataTable* Imported = Table(10, FString::Printf(TEXT("Peak%d"), Rows));
		const FString Text = Csv(Imported, Rows);
		malloc_trim(0);
		ASSERT_TRUE(ResetMemoryPeak());
		const int64 Start = ProcessMemory("VmRSS");
		EXPECT_TRUE(Imported->CreateTableFromCSVString(Text).IsEmpty());
		const int64 Peak = ProcessMemory("VmHWM") - Start;
		EXPECT_EQ(Imported->GetRowNames().Num(), Rows);
		EXPECT_LE(Peak, 5 * (int64)Text.Len()) << Rows << " rows: the import peaks " << Peak << " bytes above its start for a text of " << Text.Len();
		std::printf("CsvImportPeak: %d rows, text %d bytes, peak %.2f times the text\n", Rows, Text.Len(), (double)Peak / Text.Len());
	}
}
