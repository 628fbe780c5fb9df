"""Writes the generated files of a header: <Name>.generated.h and <Name>.gen.cpp."""

import os

from HeaderParser import IsStructName


# ------------------------------------------------------------------------------------------------
# Output


def CppString(Text):
    return '"' + Text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\r', '\\r').replace('\t', '\\t') + '"'


def StripPrefix(Name):
    return Name[1:]


class Writer:
    def __init__(self, Gen):
        self.Gen = Gen
        self.Lines = []

    def Add(self, Text=''):
        self.Lines.append(Text)

    def Text(self):
        return '\n'.join(self.Lines) + '\n'


def MetaArray(Out, Name, Meta):
    if not Meta:
        return 'nullptr', 0
    Out.Add(f'\tstatic constexpr UECodeGen_Private::FMetaDataPairParam {Name}[] = {{')
    for Key, Value in Meta:
        Out.Add(f'\t\t{{ {CppString(Key)}, {CppString(Value)} }},')
    Out.Add('\t};')
    return Name, len(Meta)


def Flags(Items, Default):
    return ' | '.join(Items) if Items else Default


def PropertyRows(Gen, Out, Decl, OwnerCpp, Desc, Name, Prefix, Offset, FlagItems, ArrayDim, bBitfield, Meta, Rows):
    """Appends the table rows of one property (and its inner properties) to Rows."""
    MetaName, NumMeta = MetaArray(Out, f'{Prefix}_Meta', Meta) if Meta else ('nullptr', 0)
    Kind = Desc.Kind
    if Kind == 'UnderlyingOf':
        KindText = f'UECodeGen_Private::TKindOf<{Desc.Cpp}>::Value'
    else:
        KindText = f'UECodeGen_Private::EPropertyGenFlags::{Kind}'
    Fields = [
        f'.NameUTF8 = {CppString(Name)}',
        f'.Kind = {KindText}',
        f'.PropertyFlags = (EPropertyFlags)({Flags(FlagItems, "CPF_None")})',
        f'.Offset = {Offset}',
        f'.ArrayDim = {ArrayDim or 1}',
        f'.ElementSize = {"1" if bBitfield else f"(int32)sizeof({Desc.Cpp})"}',
    ]
    for Field, Value in (('ClassFunc', Desc.ClassFunc), ('MetaClassFunc', Desc.MetaClassFunc), ('StructFunc', Desc.StructFunc),
                         ('EnumFunc', Desc.EnumFunc), ('SignatureFunc', Desc.SignatureFunc)):
        if Value:
            Fields.append(f'.{Field} = {Value}')
    if bBitfield:
        Fields.append(f'.SetBitFunc = &SetBit_{Prefix}')
        Fields.append(f'.OuterSize = (int32)sizeof({OwnerCpp})')
    if Desc.ContainerOps:
        Fields.append(f'.NativeContainerOps = {Desc.ContainerOps}')
    if NumMeta:
        Fields.append(f'.MetaData = {MetaName}')
        Fields.append(f'.NumMetaData = {NumMeta}')
    Rows.append('\t\t{ ' + ', '.join(Fields) + ' },')
    for InnerName, InnerDesc in Desc.Inner:
        PropertyRows(Gen, Out, Decl, OwnerCpp, InnerDesc, InnerName, f'{Prefix}_{InnerName}', '0', [], None, False, [], Rows)


def WriteProperties(Gen, Out, OwnerCpp, Properties, OffsetOf, Prefix='Prop'):
    Rows = []
    for Property in Properties:
        Tag = f'{Prefix}_{Property.Name}'
        if Property.bBitfield:
            # Runs on zeroed memory of the outer type, not on a constructed object.
            Out.Add(f'\t__attribute__((no_sanitize("vptr"))) static void SetBit_{Tag}(void* Outer) {{ (({OwnerCpp}*)Outer)->{Property.Name} = 1; }}')
        Offset = '0' if Property.bBitfield else OffsetOf(Property.Name)
        PropertyRows(Gen, Out, None, OwnerCpp, Property.Desc, Property.Name, Tag, Offset, Property.Flags, Property.ArrayDim, Property.bBitfield, Property.Meta, Rows)
    if not Rows:
        return 'nullptr', 0
    Out.Add(f'\tstatic constexpr UECodeGen_Private::FPropertyParams {Prefix}s[] = {{')
    for Row in Rows:
        Out.Add(Row)
    Out.Add('\t};')
    return f'{Prefix}s', len(Rows)


# Containers and strings that a static function takes by value are moved out of the parameter
# block: each call builds its own block and reads back only outputs, so the input need not be
# copied again (a 64 MiB byte array from a script is then copied once, not twice). Functions on
# objects keep the copy: a multicast delegate hands one block to every function bound to it.
MovableValueTypes = ('TArray', 'TMap', 'TSet', 'FString', 'FText')


def ThunkArgument(Function, Param):
    Type = Param.Type
    if Function.bStatic and not Type.bReference and not Type.Pointers and Type.Name in MovableValueTypes:
        return f'MoveTemp(P.{Param.Name})'
    return f'P.{Param.Name}'


def ParmsStructName(ClassName, FunctionName):
    return f'{StripPrefix(ClassName)}_event{FunctionName}_Parms'


def ParmsStruct(Params, Return):
    Members = [f'{Param.Desc.Cpp if Param.Desc.Kind != "Bool" else "bool"} {Param.Name};' for Param in Params]
    if Return:
        Members.append(f'{Return.Type.ValueCpp()} ReturnValue;')
    return Members


def FunctionFlags(Class, Function):
    Items = ['FUNC_Native', 'FUNC_Final', {'public': 'FUNC_Public', 'protected': 'FUNC_Protected', 'private': 'FUNC_Private'}[Function.Access]]
    Items += Function.Flags
    if Function.bStatic:
        Items.append('FUNC_Static')
    if Function.bConst:
        Items.append('FUNC_Const')
    if any('CPF_OutParm' in Param.Flags and 'CPF_ConstParm' not in Param.Flags for Param in Function.Params):
        Items.append('FUNC_HasOutParms')
    if any(Param.Default is not None for Param in Function.Params):
        Items.append('FUNC_HasDefaults')
    return ' | '.join(dict.fromkeys(Items))


def FunctionMeta(Function):
    Meta = list(Function.Meta)
    for Param in Function.Params:
        if Param.Default is not None:
            Meta.append((f'CPP_Default_{Param.Name}', Param.Default))
    return Meta


def ApiMacro(Gen):
    """The export macro of the module, which its build defines: Kestrix -> KESTRIX_API."""
    return f'{Gen.Module.upper()}_API'


def ModuleMeta(Gen):
    return [('ModuleRelativePath', Gen.RelativePath)]


def WriteGeneratedHeader(Gen):
    Out = Writer(Gen)
    Guard = f'{Gen.FileId}_generated_h'
    Out.Add(f'// Generated from {Gen.RelativePath} by the Kestrix header tool. Do not edit.')
    Out.Add('#include "UObject/ObjectMacros.h"')
    if Gen.Enums or Gen.Delegates or any(not Struct.bNoExport for Struct in Gen.Structs):
        Out.Add('#include "UObject/Class.h"')
        Out.Add('#include "UObject/ScriptDelegates.h"')
    Out.Add('')
    Out.Add(f'#ifdef {Guard}')
    Out.Add(f'#error "{Gen.Base}.generated.h is included twice; {Gen.Base}.h needs #pragma once"')
    Out.Add('#endif')
    Out.Add(f'#define {Guard}')
    Out.Add('')
    for Enum in Gen.Enums:
        Out.Add(f'enum {"class " if Enum.bScoped else ""}{Enum.Name} : {Enum.Underlying};')
        Out.Add(f'template <> {ApiMacro(Gen)} UEnum* StaticEnum<{Enum.Name}>();')
        Out.Add('')
    for Delegate in Gen.Delegates:
        Params = Delegate.Functions
        Parms = f'{Delegate.Name}_Parms'
        Body = [f'struct {Parms} \\', '{ \\']
        Body += [f'\t{Member} \\' for Member in ParmsStruct(Params, None)]
        Body += ['}; \\']
        Signature = ', '.join([f'const FScriptDelegate& Delegate'] + [f'{Param.Type.ValueCpp() if not Param.Type.bReference else ("const " if Param.Type.bConst else "") + Param.Type.ValueCpp() + "&"} {Param.Name}' for Param in Params])
        Body += [f'static inline void {Delegate.Name}_DelegateWrapper({Signature}) \\', '{ \\', f'\t{Parms} Parms; \\']
        Body += [f'\tParms.{Param.Name} = {Param.Name}; \\' for Param in Params]
        Body += ['\tDelegate.ProcessDelegate(&Parms); \\']
        Body += [f'\t{Param.Name} = Parms.{Param.Name}; \\' for Param in Params if Param.Type.bReference and not Param.Type.bConst]
        Body += ['}']
        Out.Add(f'#define {Gen.FileId}_{Delegate.BodyLine}_DELEGATE \\')
        for Line in Body:
            Out.Add(Line)
        Out.Add('')
    for Struct in Gen.Structs:
        if Struct.bNoExport:
            continue
        Out.Add(f'#define {Gen.FileId}_{Struct.BodyLine}_GENERATED_BODY \\')
        Out.Add(f'\tfriend struct Z_Construct_UScriptStruct_{Struct.Name}_Statics; \\')
        Out.Add('\tstatic UScriptStruct* StaticStruct();')
        Out.Add('')
    for Class in Gen.Classes:
        ClassFlags = Flags(Class.Flags, '0')
        Out.Add(f'#define {Gen.FileId}_{Class.BodyLine}_GENERATED_BODY \\')
        Out.Add('public: \\')
        Out.Add(f'\tDECLARE_CLASS({Class.Name}, {Class.Super}, {ClassFlags}, CASTCLASS_None, TEXT("{Gen.Package}")) \\')
        for Function in Class.Functions:
            Out.Add(f'\tDECLARE_FUNCTION(exec{Function.Name}); \\')
        Out.Add(f'\tfriend struct Z_Construct_UClass_{Class.Name}_Statics; \\')
        Out.Add('private:')
        Out.Add('')
    Out.Add('#undef CURRENT_FILE_ID')
    Out.Add(f'#define CURRENT_FILE_ID {Gen.FileId}')
    return Out.Text()


def WriteGeneratedCpp(Gen):
    Out = Writer(Gen)
    Out.Add(f'// Generated from {Gen.RelativePath} by the Kestrix header tool. Do not edit.')
    Out.Add('#include "UObject/GeneratedCppIncludes.h"')
    Out.Add(f'#include "{Gen.HeaderPath}"')
    Out.Add('')
    Body = Writer(Gen)
    # Named after the header, as the registrar is, so that generated files can share a unity batch.
    PackageFunc = f'Z_Construct_UPackage_{Gen.FileId}'
    Registrations = []

    for Enum in Gen.Enums:
        Statics = f'Z_Construct_UEnum_{Enum.Name}_Statics'
        Body.Add(f'struct {Statics}')
        Body.Add('{')
        Body.Add('\tstatic constexpr UECodeGen_Private::FEnumeratorParam Enumerators[] = {')
        for EntryName, _ in Enum.Entries:
            FullName = f'{Enum.Name}::{EntryName}' if Enum.bScoped else EntryName
            Body.Add(f'\t\t{{ {CppString(FullName)}, (int64){Enum.Name}::{EntryName} }},')
        Body.Add('\t};')
        Meta = list(Enum.Meta) + ModuleMeta(Gen)
        for EntryName, EntryMeta in Enum.Entries:
            Meta += [(f'{EntryName}.{Key}', Value) for Key, Value in EntryMeta]
        MetaName, NumMeta = MetaArray(Body, 'EnumMeta', Meta)
        CppForm = 2 if Enum.bScoped else 0
        Body.Add(f'\tstatic constexpr UECodeGen_Private::FEnumParams Params = {{ "{Gen.Package}", {CppString(Enum.Name)}, {CppString(Enum.Name)}, Enumerators, {len(Enum.Entries)}, {CppForm}, {Flags(Enum.Flags, "EEnumFlags::None")}, {MetaName}, {NumMeta} }};')
        Body.Add('};')
        Body.Add(f'UEnum* Z_Construct_UEnum_{Enum.Name}()')
        Body.Add('{')
        Body.Add('\tstatic UEnum* Result = nullptr;')
        Body.Add(f'\tif (!Result) {{ UECodeGen_Private::ConstructUEnum(Result, {Statics}::Params); }}')
        Body.Add('\treturn Result;')
        Body.Add('}')
        Body.Add(f'template <> UEnum* StaticEnum<{Enum.Name}>() {{ return Z_Construct_UEnum_{Enum.Name}(); }}')
        Body.Add('')
        Registrations.append(f'Z_Construct_UEnum_{Enum.Name}();')

    for Struct in Gen.Structs:
        Statics = f'Z_Construct_UScriptStruct_{Struct.Name}_Statics'
        Body.Add(f'struct {Statics}')
        Body.Add('{')
        PropsName, NumProps = WriteProperties(Gen, Body, Struct.Name, Struct.Properties, lambda Name: f'offsetof({Struct.Name}, {Name})')
        MetaName, NumMeta = MetaArray(Body, 'StructMeta', list(Struct.Meta) + ModuleMeta(Gen))
        SuperFunc = Gen.StructFunc(Struct.Super) if Struct.Super else 'nullptr'
        StructFlags = Flags(Struct.Flags, 'STRUCT_NoFlags') + (' | STRUCT_NoExport' if Struct.bNoExport else '')
        Body.Add(f'\tstatic constexpr UECodeGen_Private::FStructParams Params = {{ "{Gen.Package}", {CppString(StripPrefix(Struct.Name))}, {SuperFunc}, &TCppStructOps<{Struct.Name}>::Make, (EStructFlags)({StructFlags}), (int32)sizeof({Struct.Name}), (int32)alignof({Struct.Name}), {PropsName}, {NumProps}, {MetaName}, {NumMeta} }};')
        Body.Add('};')
        Body.Add(f'UScriptStruct* Z_Construct_UScriptStruct_{Struct.Name}()')
        Body.Add('{')
        Body.Add('\tstatic UScriptStruct* Result = nullptr;')
        Body.Add(f'\tif (!Result) {{ UECodeGen_Private::ConstructUScriptStruct(Result, {Statics}::Params); }}')
        Body.Add('\treturn Result;')
        Body.Add('}')
        if Struct.bNoExport:
            Body.Add(f'template <> UScriptStruct* TBaseStructure<{Struct.Name}>::Get() {{ return Z_Construct_UScriptStruct_{Struct.Name}(); }}')
        else:
            Body.Add(f'UScriptStruct* {Struct.Name}::StaticStruct() {{ return Z_Construct_UScriptStruct_{Struct.Name}(); }}')
        Body.Add('')
        Registrations.append(f'Z_Construct_UScriptStruct_{Struct.Name}();')

    for Delegate in Gen.Delegates:
        FuncName = Gen.SignatureFuncName(Delegate.Name)
        Statics = f'{FuncName}_Statics'
        Parms = f'{Delegate.Name}_Parms'
        Body.Add(f'struct {Statics}')
        Body.Add('{')
        Body.Add(f'\tstatic UObject* Outer() {{ return {PackageFunc}(); }}')
        PropsName, NumProps = WriteProperties(Gen, Body, Parms, Delegate.Functions, lambda Name: f'offsetof({Parms}, {Name})')
        MetaName, NumMeta = MetaArray(Body, 'FunctionMeta', ModuleMeta(Gen))
        SignatureName = (StripPrefix(Delegate.Name) if IsStructName(Delegate.Name) else Delegate.Name) + '__DelegateSignature'
        ParmsSize = f'(int32)sizeof({Parms})' if Delegate.Functions else '0'
        Body.Add(f'\tstatic constexpr UECodeGen_Private::FFunctionParams Params = {{ &Outer, {CppString(SignatureName)}, {PropsName}, {NumProps}, {ParmsSize}, (EFunctionFlags)(FUNC_Public | FUNC_Delegate), nullptr, {MetaName}, {NumMeta}, true }};')
        Body.Add('};')
        Body.Add(f'UFunction* {FuncName}()')
        Body.Add('{')
        Body.Add('\tstatic UFunction* Result = nullptr;')
        Body.Add(f'\tif (!Result) {{ UECodeGen_Private::ConstructUFunction(Result, {Statics}::Params); }}')
        Body.Add('\treturn Result;')
        Body.Add('}')
        Body.Add('')
        Registrations.append(f'{FuncName}();')

    for Class in Gen.Classes:
        ClassStatics = f'Z_Construct_UClass_{Class.Name}_Statics'
        FunctionFuncs = []
        for Function in Class.Functions:
            Parms = ParmsStructName(Class.Name, Function.Name)
            Members = ParmsStruct(Function.Params, Function.Return)
            if Members:
                Body.Add(f'struct {Parms}')
                Body.Add('{')
                for Member in Members:
                    Body.Add(f'\t{Member}')
                Body.Add('};')
            Arguments = ', '.join(ThunkArgument(Function, Param) for Param in Function.Params)
            Target = f'{Class.Name}::{Function.Name}' if Function.bStatic else f'(({"const " if Function.bConst else ""}{Class.Name}*)Context)->{Function.Name}'
            Call = f'{Target}({Arguments});'
            if Function.Return and Function.Return.Type.Pointers and Function.Return.Type.bConst:
                # The parameter block holds object pointers without const.
                Call = f'P.ReturnValue = const_cast<{Function.Return.Type.ValueCpp()}>({Target}({Arguments}));'
            elif Function.Return:
                Call = f'P.ReturnValue = {Call}'
            Body.Add(f'DEFINE_FUNCTION({Class.Name}::exec{Function.Name})')
            Body.Add('{')
            if Members:
                Body.Add(f'\t{Parms}& P = *({Parms}*)Parms;')
            Body.Add(f'\t{Call}')
            Body.Add('}')
            FuncName = f'Z_Construct_UFunction_{Class.Name}_{Function.Name}'
            Statics = f'{FuncName}_Statics'
            Body.Add(f'struct {Statics}')
            Body.Add('{')
            Body.Add(f'\tstatic UObject* Outer() {{ return Z_Construct_UClass_{Class.Name}(); }}')
            AllParams = Function.Params + ([Function.Return] if Function.Return else [])
            PropsName, NumProps = WriteProperties(Gen, Body, Parms, AllParams, lambda Name, Parms=Parms: f'offsetof({Parms}, {Name})')
            MetaName, NumMeta = MetaArray(Body, 'FunctionMeta', FunctionMeta(Function) + ModuleMeta(Gen))
            ParmsSize = f'(int32)sizeof({Parms})' if Members else '0'
            Body.Add(f'\tstatic constexpr UECodeGen_Private::FFunctionParams Params = {{ &Outer, {CppString(Function.Name)}, {PropsName}, {NumProps}, {ParmsSize}, (EFunctionFlags)({FunctionFlags(Class, Function)}), &{Class.Name}::exec{Function.Name}, {MetaName}, {NumMeta}, false }};')
            Body.Add('};')
            Body.Add(f'UFunction* {FuncName}()')
            Body.Add('{')
            Body.Add('\tstatic UFunction* Result = nullptr;')
            Body.Add(f'\tif (!Result) {{ UECodeGen_Private::ConstructUFunction(Result, {Statics}::Params); }}')
            Body.Add('\treturn Result;')
            Body.Add('}')
            FunctionFuncs.append(FuncName)
        SuperNoRegister = Gen.ClassFunc(Class.Super, Class.Line)[1:]
        Gen.ExternDecls.add(f'UClass* Z_Construct_UClass_{Class.Super}();')
        Body.Add(f'UClass* {Class.Name}::GetPrivateStaticClass()')
        Body.Add('{')
        Body.Add('\tstatic UClass* Class = nullptr;')
        Body.Add('\tif (!Class)')
        Body.Add('\t{')
        Body.Add(f'\t\tGetPrivateStaticClassBody(TEXT("{Gen.Package}"), TEXT("{StripPrefix(Class.Name)}"), Class, sizeof({Class.Name}), alignof({Class.Name}), StaticClassFlags, StaticClassCastFlags(), TEXT({CppString(Class.Config)}),')
        Body.Add(f'\t\t\t&InternalConstructor<{Class.Name}>, &{Class.Name}::AddReferencedObjects, &{SuperNoRegister}, nullptr);')
        Body.Add('\t}')
        Body.Add('\treturn Class;')
        Body.Add('}')
        Body.Add(f'UClass* Z_Construct_UClass_{Class.Name}_NoRegister() {{ return {Class.Name}::StaticClass(); }}')
        Gen.ExternDecls.discard(f'UClass* Z_Construct_UClass_{Class.Name}_NoRegister();')
        Body.Add(f'struct {ClassStatics}')
        Body.Add('{')
        PropsName, NumProps = WriteProperties(Gen, Body, Class.Name, Class.Properties, lambda Name: f'offsetof({Class.Name}, {Name})')
        MetaName, NumMeta = MetaArray(Body, 'ClassMeta', list(Class.Meta) + [('IncludePath', os.path.basename(Gen.HeaderPath))] + ModuleMeta(Gen))
        if FunctionFuncs:
            Body.Add('\tstatic constexpr UFunction* (*const Functions[])() = { ' + ', '.join(f'&{Func}' for Func in FunctionFuncs) + ' };')
        Body.Add(f'\tstatic constexpr UECodeGen_Private::FClassParams Params = {{ &Z_Construct_UClass_{Class.Name}_NoRegister, &Z_Construct_UClass_{Class.Super}, {"Functions" if FunctionFuncs else "nullptr"}, {len(FunctionFuncs)}, {PropsName}, {NumProps}, {MetaName}, {NumMeta} }};')
        Body.Add('};')
        Body.Add(f'UClass* Z_Construct_UClass_{Class.Name}()')
        Body.Add('{')
        Body.Add('\tstatic UClass* Result = nullptr;')
        Body.Add(f'\tif (!Result) {{ UECodeGen_Private::ConstructUClass(Result, {ClassStatics}::Params); }}')
        Body.Add('\treturn Result;')
        Body.Add('}')
        Body.Add('')
        Registrations.append(f'Z_Construct_UClass_{Class.Name}();')

    Defined = {f'UClass* Z_Construct_UClass_{Class.Name}();' for Class in Gen.Classes}
    Defined |= {f'UScriptStruct* Z_Construct_UScriptStruct_{Struct.Name}();' for Struct in Gen.Structs}
    Defined |= {f'UEnum* Z_Construct_UEnum_{Enum.Name}();' for Enum in Gen.Enums}
    for Class in Gen.Classes:
        Defined.add(f'UClass* Z_Construct_UClass_{Class.Name}_NoRegister();')
    for Delegate in Gen.Delegates:
        Defined.add(f'UFunction* {Gen.SignatureFuncName(Delegate.Name)}();')
    # Everything is declared first: types of this header refer to each other in any order. What is
    # defined here is exported, since the types of other modules refer to it.
    for Declaration in sorted(Gen.ExternDecls - Defined):
        Out.Add(Declaration)
    for Declaration in sorted(Defined):
        Out.Add(f'{ApiMacro(Gen)} {Declaration}')
    if Gen.Delegates:
        Out.Add(f'static UObject* {PackageFunc}() {{ return FindOrCreateScriptPackage(TEXT("{Gen.Package}")); }}')
    Out.Add('')
    Out.Lines += Body.Lines
    RegisterName = f'FRegister_{Gen.FileId}'
    Out.Add('// Registers the types of this header when the library loads.')
    Out.Add(f'static const struct {RegisterName}')
    Out.Add('{')
    Out.Add(f'\t{RegisterName}()')
    Out.Add('\t{')
    for Registration in Registrations:
        Out.Add(f'\t\t{Registration}')
    Out.Add('\t}')
    Out.Add(f'}} G{RegisterName};')
    return Out.Text()
