"""The declarations of a header: reflected types, their properties and functions, and the
property kinds and default-value texts they turn into."""

import os
import re

from HeaderTokens import HeaderToolError, Token, TokenStream, CleanComment, UnquoteCpp, SplitTopLevel, ParseSpecifiers


# ------------------------------------------------------------------------------------------------
# Types


class TypeRef:
    """A parsed C++ type: a name with template arguments, const, pointer and reference marks."""

    def __init__(self, Name, Args, bConst, Pointers, bReference, Line):
        self.Name = Name
        self.Args = Args
        self.bConst = bConst
        self.Pointers = Pointers
        self.bReference = bReference
        self.Line = Line

    def ValueCpp(self):
        """The C++ spelling of the stored value: without const and reference."""
        Text = self.Name
        if self.Args:
            Text += '<' + ', '.join(Arg.ValueCpp() for Arg in self.Args) + '>'
        return Text + '*' * self.Pointers


def ParseType(Stream):
    Line = Stream.Peek().line
    bConst = False
    while Stream.At('const') or Stream.At('class') or Stream.At('struct') or Stream.At('enum') or Stream.At('typename'):
        bConst |= Stream.Next().text == 'const'
    if Stream.At('unsigned') or Stream.At('signed') or Stream.At('long') or Stream.At('short'):
        raise HeaderToolError(Line, f"'{Stream.Peek().text}' types are not supported by reflection; use int8/int16/int32/int64/uint8/uint16/uint32/uint64")
    Name = Stream.ExpectIdentifier('a type').text
    while Stream.At('::'):
        Stream.Next()
        Name += '::' + Stream.ExpectIdentifier('a type').text
    Args = []
    if Stream.At('<'):
        Stream.Next()
        while True:
            Args.append(ParseType(Stream))
            if Stream.Accept(','):
                continue
            if Stream.At('>'):
                Stream.Next()
                break
            raise HeaderToolError(Stream.Peek().line, f"Expected '>' in the type {Name}")
    while Stream.At('const'):
        Stream.Next()
        bConst = True
    Pointers = 0
    while Stream.At('*'):
        Stream.Next()
        Pointers += 1
        Stream.Accept('const')
    bReference = False
    if Stream.At('&'):
        Stream.Next()
        bReference = True
    if Stream.At('&&'):
        raise HeaderToolError(Line, 'Rvalue reference parameters are not supported by reflection')
    return TypeRef(Name, Args, bConst, Pointers, bReference, Line)


IntegerKinds = {
    'int8': 'Int8', 'int16': 'Int16', 'int32': 'Int', 'int64': 'Int64',
    'uint8': 'Byte', 'uint16': 'UInt16', 'uint32': 'UInt32', 'uint64': 'UInt64',
    'float': 'Float', 'double': 'Double',
}
UnsupportedBuiltins = ('int', 'char', 'wchar_t', 'size_t', 'SIZE_T', 'TCHAR', 'void', 'auto', 'long', 'short', 'unsigned')


class PropertyDesc:
    """One property to register: its kind, the C++ type and the type objects it refers to."""

    def __init__(self, Kind, Cpp):
        self.Kind = Kind
        self.Cpp = Cpp
        self.ClassFunc = None
        self.MetaClassFunc = None
        self.StructFunc = None
        self.EnumFunc = None
        self.SignatureFunc = None
        self.ContainerOps = None
        self.Inner = []


def IsClassName(Name):
    return len(Name) > 1 and Name[0] in 'UA' and Name[1].isupper()


def IsStructName(Name):
    return len(Name) > 1 and Name[0] == 'F' and Name[1].isupper()


def IsEnumName(Name):
    return len(Name) > 1 and Name[0] == 'E' and Name[1].isupper()


class Generator:
    """Describes the types of one header and writes its generated files."""

    def __init__(self, Module, HeaderPath, RelativePath):
        self.Module = Module
        self.Package = f'/Script/{Module}'
        self.HeaderPath = HeaderPath
        self.RelativePath = RelativePath
        self.Base = os.path.splitext(os.path.basename(HeaderPath))[0]
        self.FileId = 'FID_' + Module + '_' + re.sub(r'[^A-Za-z0-9]', '_', RelativePath)
        self.Classes = []
        self.Structs = []
        self.Enums = []
        self.Delegates = []
        self.ExternDecls = set()
        self.DelegateNames = set()

    # -- Type classification -------------------------------------------------------------------

    def ClassFunc(self, Name, Line):
        if not IsClassName(Name):
            raise HeaderToolError(Line, f"'{Name}' is not a reflected class name (U or A prefix)")
        Func = f'Z_Construct_UClass_{Name}_NoRegister'
        self.ExternDecls.add(f'UClass* {Func}();')
        return '&' + Func

    def StructFunc(self, Name):
        Func = f'Z_Construct_UScriptStruct_{Name}'
        self.ExternDecls.add(f'UScriptStruct* {Func}();')
        return '&' + Func

    def EnumFunc(self, Name):
        Func = f'Z_Construct_UEnum_{Name}'
        self.ExternDecls.add(f'UEnum* {Func}();')
        return '&' + Func

    def Describe(self, Type, bInner=False, bArrayElement=False):
        """The property description of a type; an error for anything reflection cannot hold."""
        Line = Type.Line
        Name = Type.Name
        Cpp = Type.ValueCpp()
        if Name in UnsupportedBuiltins:
            raise HeaderToolError(Line, f"The type '{Cpp}' is not supported by reflection; use a sized type such as int32")
        if Type.Pointers > 1:
            raise HeaderToolError(Line, f"The type '{Cpp}' is not supported by reflection")
        if Type.Pointers == 1:
            if Name == 'UClass':
                Desc = PropertyDesc('Class', Cpp)
                Desc.ClassFunc = self.ClassFunc('UClass', Line)
                Desc.MetaClassFunc = self.ClassFunc('UObject', Line)
                return Desc
            if not IsClassName(Name):
                raise HeaderToolError(Line, f"The pointer type '{Cpp}' is not supported by reflection; only pointers to reflected classes are")
            Desc = PropertyDesc('Object', Cpp)
            Desc.ClassFunc = self.ClassFunc(Name, Line)
            return Desc
        if Name == 'bool':
            if bInner and not bArrayElement:
                raise HeaderToolError(Line, 'Sets and maps of bool are not supported by reflection')
            return PropertyDesc('Bool', Cpp)
        if Name in IntegerKinds:
            return PropertyDesc(IntegerKinds[Name], Cpp)
        if Name in ('FString', 'FName', 'FText'):
            return PropertyDesc({'FString': 'Str', 'FName': 'Name', 'FText': 'Text'}[Name], Cpp)
        if Type.Args:
            return self.DescribeTemplate(Type, bInner)
        if Name in self.DelegateNames:
            Desc = PropertyDesc('Delegate', Cpp)
            Desc.SignatureFunc = '&' + self.SignatureFuncName(Name)
            return Desc
        if IsEnumName(Name):
            Desc = PropertyDesc('Enum', Cpp)
            Desc.EnumFunc = self.EnumFunc(Name)
            Underlying = PropertyDesc('UnderlyingOf', f'std::underlying_type_t<{Cpp}>')
            Desc.Inner = [('UnderlyingType', Underlying)]
            return Desc
        if IsStructName(Name):
            Desc = PropertyDesc('Struct', Cpp)
            Desc.StructFunc = self.StructFunc(Name)
            return Desc
        if IsClassName(Name):
            raise HeaderToolError(Line, f"The class '{Name}' can only be held by pointer")
        raise HeaderToolError(Line, f"The type '{Cpp}' is not supported by reflection")

    def DescribeTemplate(self, Type, bInner):
        Line = Type.Line
        Name = Type.Name
        Cpp = Type.ValueCpp()
        Args = Type.Args

        def ClassArg():
            if len(Args) != 1 or Args[0].Pointers or Args[0].Args:
                raise HeaderToolError(Line, f"'{Cpp}' expects one class name")
            return Args[0].Name

        if Name in ('TArray', 'TSet', 'TMap'):
            if bInner or any(Arg.Name in ('TArray', 'TSet', 'TMap') for Arg in Args):
                raise HeaderToolError(Line, f"Nested containers ('{Cpp}') are not supported by reflection")
            if Name == 'TMap':
                if len(Args) != 2:
                    raise HeaderToolError(Line, f"'{Cpp}' expects a key and a value type")
                Desc = PropertyDesc('Map', Cpp)
                Desc.Inner = [('Key', self.Describe(Args[0], True)), ('Value', self.Describe(Args[1], True))]
                Desc.ContainerOps = f'&TNativeMapOps<{Cpp}, {Args[0].ValueCpp()}, {Args[1].ValueCpp()}>::Ops'
                return Desc
            if len(Args) != 1:
                raise HeaderToolError(Line, f"'{Cpp}' expects one element type")
            Inner = self.Describe(Args[0], True, Name == 'TArray')
            if Name == 'TArray':
                Desc = PropertyDesc('Array', Cpp)
                Desc.ContainerOps = f'&TNativeArrayOps<{Cpp}>::Ops'
            else:
                Desc = PropertyDesc('Set', Cpp)
                Desc.ContainerOps = f'&TNativeSetOps<{Cpp}, {Args[0].ValueCpp()}>::Ops'
            Desc.Inner = [('Inner', Inner)]
            return Desc
        if Name == 'TEnumAsByte':
            if len(Args) != 1:
                raise HeaderToolError(Line, f"'{Cpp}' expects one enum type")
            Desc = PropertyDesc('Byte', Cpp)
            Desc.EnumFunc = self.EnumFunc(Args[0].Name.split('::')[0])
            return Desc
        if Name == 'TSubclassOf':
            Desc = PropertyDesc('Class', Cpp)
            Desc.ClassFunc = self.ClassFunc('UClass', Line)
            Desc.MetaClassFunc = self.ClassFunc(ClassArg(), Line)
            return Desc
        if Name == 'TSoftClassPtr':
            Desc = PropertyDesc('SoftClass', Cpp)
            Desc.ClassFunc = self.ClassFunc('UClass', Line)
            Desc.MetaClassFunc = self.ClassFunc(ClassArg(), Line)
            return Desc
        Kinds = {'TObjectPtr': 'Object', 'TWeakObjectPtr': 'WeakObject', 'TSoftObjectPtr': 'SoftObject'}
        if Name in Kinds:
            Desc = PropertyDesc(Kinds[Name], Cpp)
            Desc.ClassFunc = self.ClassFunc(ClassArg(), Line)
            return Desc
        raise HeaderToolError(Line, f"The type '{Cpp}' is not supported by reflection")

    def SignatureFuncName(self, DelegateName):
        return f'Z_Construct_UDelegateFunction_{self.Module}_{DelegateName[1:] if IsStructName(DelegateName) else DelegateName}__DelegateSignature'


# ------------------------------------------------------------------------------------------------
# Declarations


class PropertyDecl:
    def __init__(self, Name, Type, Desc, Line):
        self.Name = Name
        self.Type = Type
        self.Desc = Desc
        self.Line = Line
        self.Flags = []
        self.Meta = []
        self.ArrayDim = None
        self.bBitfield = False
        self.Default = None


class FunctionDecl:
    def __init__(self, Name, Line):
        self.Name = Name
        self.Line = Line
        self.Params = []
        self.Return = None
        self.bStatic = False
        self.bConst = False
        self.Access = 'public'
        self.Flags = []
        self.Meta = []


class TypeDecl:
    def __init__(self, Kind, Name, Line):
        self.Kind = Kind  # 'class', 'struct', 'enum', 'delegate'
        self.Name = Name
        self.Line = Line
        self.Super = None
        self.Specifiers = []
        self.Meta = []
        self.Properties = []
        self.Functions = []
        self.BodyLine = None
        self.Flags = []
        self.bNoExport = False
        self.Entries = []
        self.Underlying = None
        self.bScoped = False
        self.Config = ''


PropertySpecifierFlags = {
    'EditAnywhere': ['CPF_Edit'],
    'EditDefaultsOnly': ['CPF_Edit', 'CPF_DisableEditOnInstance'],
    'EditInstanceOnly': ['CPF_Edit', 'CPF_DisableEditOnTemplate'],
    'VisibleAnywhere': ['CPF_Edit', 'CPF_EditConst'],
    'VisibleDefaultsOnly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnInstance'],
    'VisibleInstanceOnly': ['CPF_Edit', 'CPF_EditConst', 'CPF_DisableEditOnTemplate'],
    'BlueprintReadWrite': ['CPF_BlueprintVisible'],
    'BlueprintReadOnly': ['CPF_BlueprintVisible', 'CPF_BlueprintReadOnly'],
    'Transient': ['CPF_Transient'],
    'DuplicateTransient': ['CPF_DuplicateTransient'],
    'NonPIEDuplicateTransient': ['CPF_NonPIEDuplicateTransient'],
    'TextExportTransient': ['CPF_TextExportTransient'],
    'Config': ['CPF_Config'],
    'GlobalConfig': ['CPF_GlobalConfig', 'CPF_Config'],
    'EditFixedSize': ['CPF_EditFixedSize'],
    'SaveGame': ['CPF_SaveGame'],
    'NoClear': ['CPF_NoClear'],
    'Instanced': ['CPF_PersistentInstance', 'CPF_ExportObject', 'CPF_InstancedReference'],
    'Export': ['CPF_ExportObject'],
    'AdvancedDisplay': ['CPF_AdvancedDisplay'],
    'SimpleDisplay': ['CPF_SimpleDisplay'],
    'AssetRegistrySearchable': ['CPF_AssetRegistrySearchable'],
    'Interp': ['CPF_Edit', 'CPF_BlueprintVisible', 'CPF_Interp'],
    'NonTransactional': ['CPF_NonTransactional'],
    'BlueprintAssignable': ['CPF_BlueprintAssignable'],
    'BlueprintCallable': ['CPF_BlueprintCallable'],
    'SkipSerialization': ['CPF_SkipSerialization'],
}
PropertyMetaSpecifiers = ('Category', 'DisplayName', 'ToolTip')

FunctionSpecifierFlags = {
    'BlueprintCallable': ['FUNC_BlueprintCallable'],
    'BlueprintPure': ['FUNC_BlueprintCallable', 'FUNC_BlueprintPure'],
    'Exec': ['FUNC_Exec'],
    'BlueprintAuthorityOnly': ['FUNC_BlueprintAuthorityOnly'],
    'BlueprintCosmetic': ['FUNC_BlueprintCosmetic'],
}
FunctionMetaSpecifiers = {'Category': None, 'CallInEditor': 'true', 'DisplayName': None, 'ScriptName': None}

ClassSpecifierFlags = {
    'Abstract': ['CLASS_Abstract'],
    'Transient': ['CLASS_Transient'],
    'NonTransient': [],
    'MinimalAPI': ['CLASS_MinimalAPI'],
    'Deprecated': ['CLASS_Deprecated'],
    'EditInlineNew': ['CLASS_EditInlineNew'],
    'NotEditInlineNew': [],
    'NotPlaceable': ['CLASS_NotPlaceable'],
    'Placeable': [],
    'Const': ['CLASS_Const'],
    'HideDropdown': ['CLASS_HideDropDown'],
    'CollapseCategories': ['CLASS_CollapseCategories'],
    'DontCollapseCategories': [],
    'DefaultToInstanced': ['CLASS_DefaultToInstanced'],
    'DefaultConfig': ['CLASS_DefaultConfig'],
    'PerObjectConfig': ['CLASS_PerObjectConfig'],
}
ClassMetaSpecifiers = {
    'BlueprintType': [('BlueprintType', 'true')],
    'NotBlueprintType': [('NotBlueprintType', 'true')],
    'Blueprintable': [('IsBlueprintBase', 'true'), ('BlueprintType', 'true')],
    'NotBlueprintable': [('IsBlueprintBase', 'false')],
}
ClassValueMetaSpecifiers = ('HideCategories', 'ShowCategories', 'ClassGroup', 'HideFunctions', 'AutoExpandCategories', 'AutoCollapseCategories', 'DisplayName')

UnsupportedFunctionSpecifiers = ('BlueprintImplementableEvent', 'BlueprintNativeEvent', 'Server', 'Client', 'NetMulticast', 'Reliable', 'Unreliable', 'WithValidation', 'SealedEvent', 'CustomThunk')


class HeaderParser:
    def __init__(self, Gen, Tokens):
        self.Gen = Gen
        self.Stream = TokenStream(Tokens)

    def Parse(self):
        Stream = self.Stream
        # Dynamic delegate names are needed before properties of their type are seen.
        for Index, Item in enumerate(Stream.Tokens[:-2]):
            if Item.kind == 'id' and Item.text.startswith('DECLARE_DYNAMIC_DELEGATE') and Stream.Tokens[Index + 1].text == '(':
                self.Gen.DelegateNames.add(Stream.Tokens[Index + 2].text)
        while Stream.Peek().kind != 'eof':
            Token = Stream.Peek()
            if Token.kind != 'id':
                Stream.Next()
                continue
            if Token.text == 'UCLASS':
                self.ParseClass()
            elif Token.text == 'USTRUCT':
                self.ParseStruct()
            elif Token.text == 'UENUM':
                self.ParseEnum()
            elif Token.text.startswith('DECLARE_DYNAMIC_'):
                self.ParseDelegate()
            elif Token.text in ('UPROPERTY', 'UFUNCTION', 'GENERATED_BODY', 'UMETA', 'UPARAM'):
                raise HeaderToolError(Token.line, f'{Token.text} outside a reflected class or struct')
            elif Token.text in ('UINTERFACE', 'GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY', 'GENERATED_UINTERFACE_BODY', 'GENERATED_IINTERFACE_BODY'):
                raise HeaderToolError(Token.line, f'{Token.text} is not supported by the header tool')
            else:
                Stream.Next()

    def ParseMarkerSpecifiers(self):
        Marker = self.Stream.Next()
        Inner = self.Stream.Balanced('(', ')')
        return Marker, ParseSpecifiers(Inner, Marker.line)

    def SkipApiMacro(self):
        if self.Stream.Peek().kind == 'id' and self.Stream.Peek().text.endswith('_API'):
            self.Stream.Next()

    # -- Classes and structs ---------------------------------------------------------------------

    def ParseClass(self):
        Marker, Specifiers = self.ParseMarkerSpecifiers()
        Stream = self.Stream
        Stream.Expect('class', 'after UCLASS(...)')
        self.SkipApiMacro()
        NameToken = Stream.ExpectIdentifier('a class name')
        Decl = TypeDecl('class', NameToken.text, NameToken.line)
        if Marker.comment:
            Decl.Meta.append(('ToolTip', CleanComment(Marker.comment)))
        if not IsClassName(Decl.Name):
            raise HeaderToolError(NameToken.line, f"The class name '{Decl.Name}' must start with U or A")
        Stream.Accept('final')
        if not Stream.Accept(':'):
            raise HeaderToolError(NameToken.line, f"The class '{Decl.Name}' must derive from a reflected class")
        Stream.Accept('public')
        Decl.Super = Stream.ExpectIdentifier('a super class').text
        while Stream.Accept(','):
            Stream.Accept('public')
            Interface = Stream.ExpectIdentifier('a base class')
            raise HeaderToolError(Interface.line, f"Multiple base classes ('{Interface.text}') are not supported by the header tool")
        self.ApplyClassSpecifiers(Decl, Specifiers)
        self.ParseBody(Decl, 'private')
        if Decl.BodyLine is None:
            raise HeaderToolError(NameToken.line, f"The class '{Decl.Name}' has no GENERATED_BODY()")
        self.Gen.Classes.append(Decl)

    def ApplyClassSpecifiers(self, Decl, Specifiers):
        for Spec in Specifiers:
            if Spec.Key == 'meta':
                Decl.Meta.extend(Spec.Value)
            elif Spec.Key in ClassSpecifierFlags and Spec.Value is None:
                Decl.Flags.extend(ClassSpecifierFlags[Spec.Key])
            elif Spec.Key in ClassMetaSpecifiers and Spec.Value is None:
                Decl.Meta.extend(ClassMetaSpecifiers[Spec.Key])
            elif Spec.Key in ClassValueMetaSpecifiers and Spec.Value is not None:
                Decl.Meta.append((Spec.Key, Spec.Value.replace(',', ' ')))
            elif Spec.Key.lower() == 'config' and Spec.Value is not None:
                Decl.Config = Spec.Value
            else:
                raise HeaderToolError(Spec.Line, f"Unknown UCLASS specifier '{Spec.Key}'")

    def ParseStruct(self):
        Marker, Specifiers = self.ParseMarkerSpecifiers()
        Stream = self.Stream
        Stream.Expect('struct', 'after USTRUCT(...)')
        self.SkipApiMacro()
        NameToken = Stream.ExpectIdentifier('a struct name')
        Decl = TypeDecl('struct', NameToken.text, NameToken.line)
        if not IsStructName(Decl.Name):
            raise HeaderToolError(NameToken.line, f"The struct name '{Decl.Name}' must start with F")
        if Marker.comment:
            Decl.Meta.append(('ToolTip', CleanComment(Marker.comment)))
        for Spec in Specifiers:
            if Spec.Key == 'meta':
                Decl.Meta.extend(Spec.Value)
            elif Spec.Key == 'BlueprintType' and Spec.Value is None:
                Decl.Meta.append(('BlueprintType', 'true'))
            elif Spec.Key in ('Atomic', 'Immutable') and Spec.Value is None:
                Decl.Flags.append('STRUCT_' + Spec.Key)
            elif Spec.Key.lower() == 'noexport' and Spec.Value is None:
                Decl.bNoExport = True
            else:
                raise HeaderToolError(Spec.Line, f"Unknown USTRUCT specifier '{Spec.Key}'")
        if Stream.Accept(':'):
            Stream.Accept('public')
            Decl.Super = Stream.ExpectIdentifier('a super struct').text
        self.ParseBody(Decl, 'public')
        if Decl.BodyLine is None and not Decl.bNoExport:
            raise HeaderToolError(NameToken.line, f"The struct '{Decl.Name}' has no GENERATED_BODY()")
        self.Gen.Structs.append(Decl)

    def ParseBody(self, Decl, Access):
        Stream = self.Stream
        Stream.Expect('{', f'to open {Decl.Name}')
        while True:
            Token = Stream.Peek()
            if Token.kind == 'eof':
                raise HeaderToolError(Decl.Line, f"'{Decl.Name}' is not closed")
            if Token.text == '}' and Token.kind == 'punct':
                Stream.Next()
                Stream.Accept(';')
                return
            if Token.kind == 'id' and Token.text in ('public', 'protected', 'private') and Stream.Peek(1).text == ':':
                Access = Token.text
                Stream.Next()
                Stream.Next()
                continue
            if Token.text == 'GENERATED_BODY':
                if Decl.BodyLine is not None:
                    raise HeaderToolError(Token.line, f"'{Decl.Name}' has a second GENERATED_BODY()")
                Decl.BodyLine = Token.line
                Stream.Next()
                Stream.Balanced('(', ')')
                continue
            if Token.text == 'UPROPERTY':
                Decl.Properties.append(self.ParseProperty(Access, Decl))
                continue
            if Token.text == 'UFUNCTION':
                if Decl.Kind != 'class':
                    raise HeaderToolError(Token.line, 'UFUNCTION is only supported in classes')
                Decl.Functions.append(self.ParseFunction(Access))
                continue
            if Token.text in ('UCLASS', 'USTRUCT', 'UENUM', 'UMETA', 'UPARAM') or Token.text.startswith('DECLARE_DYNAMIC_'):
                raise HeaderToolError(Token.line, f'{Token.text} inside {Decl.Name} is not supported by the header tool')
            if Token.text in ('GENERATED_UCLASS_BODY', 'GENERATED_USTRUCT_BODY'):
                raise HeaderToolError(Token.line, f'{Token.text} is not supported by the header tool; use GENERATED_BODY()')
            if Token.text == '{' and Token.kind == 'punct':
                Stream.Balanced('{', '}')
                continue
            Stream.Next()

    # -- Properties ------------------------------------------------------------------------------

    def ParseProperty(self, Access, Owner):
        Marker, Specifiers = self.ParseMarkerSpecifiers()
        Stream = self.Stream
        if Stream.At('static'):
            raise HeaderToolError(Stream.Peek().line, 'Static UPROPERTY members are not supported')
        Stream.Accept('mutable')
        Type = ParseType(Stream)
        if Type.bReference:
            raise HeaderToolError(Type.Line, 'Reference members cannot be reflected')
        NameToken = Stream.ExpectIdentifier('a property name')
        Decl = PropertyDecl(NameToken.text, Type, None, NameToken.line)
        if Stream.At('['):
            Dim = Stream.Balanced('[', ']')
            Decl.ArrayDim = ''.join(Token.text for Token in Dim)
        if Stream.Accept(':'):
            Bits = Stream.Next()
            if Bits.text != '1' or Type.Name not in ('uint8', 'uint16', 'uint32', 'uint64'):
                raise HeaderToolError(Bits.line, f"Only one-bit unsigned bitfields (uint8 {NameToken.text} : 1) are supported")
            Decl.bBitfield = True
            Decl.Desc = PropertyDesc('Bool', 'bool')
        else:
            Decl.Desc = self.Gen.Describe(Type)
        if Type.Name == 'bool' and Type.Pointers == 0 and not Type.Args:
            Decl.Desc = PropertyDesc('Bool', 'bool')
        if Type.bConst:
            raise HeaderToolError(Type.Line, 'Const members cannot be reflected')
        # Skip the initializer.
        while not Stream.At(';'):
            Token = Stream.Peek()
            if Token.kind == 'eof':
                raise HeaderToolError(NameToken.line, f"Expected ';' after the property {NameToken.text}")
            if Token.text in ('(', '{', '[') and Token.kind == 'punct':
                Stream.Balanced(Token.text, {'(': ')', '{': '}', '[': ']'}[Token.text])
                continue
            if Token.text == ',' and Token.kind == 'punct':
                raise HeaderToolError(Token.line, 'Declare one property per UPROPERTY')
            Stream.Next()
        Stream.Expect(';')
        Decl.Flags.append({'public': 'CPF_NativeAccessSpecifierPublic', 'protected': 'CPF_NativeAccessSpecifierProtected', 'private': 'CPF_NativeAccessSpecifierPrivate'}[Access])
        if Decl.Name.endswith('_DEPRECATED'):
            Decl.Flags.append('CPF_Deprecated')
        if Marker.comment:
            Decl.Meta.append(('ToolTip', CleanComment(Marker.comment)))
        for Spec in Specifiers:
            if Spec.Key == 'meta':
                Decl.Meta.extend(Spec.Value)
            elif Spec.Key in PropertySpecifierFlags and Spec.Value is None:
                Decl.Flags.extend(PropertySpecifierFlags[Spec.Key])
            elif Spec.Key in PropertyMetaSpecifiers and Spec.Value is not None:
                Decl.Meta.append((Spec.Key, Spec.Value))
            else:
                raise HeaderToolError(Spec.Line, f"Unknown UPROPERTY specifier '{Spec.Key}'")
        return Decl

    # -- Functions -------------------------------------------------------------------------------

    def ParseFunction(self, Access):
        Marker, Specifiers = self.ParseMarkerSpecifiers()
        Stream = self.Stream
        Decl = FunctionDecl(None, Stream.Peek().line)
        Decl.Access = Access
        while Stream.Peek().text in ('static', 'virtual', 'inline', 'FORCEINLINE', 'explicit'):
            Word = Stream.Next()
            if Word.text == 'static':
                Decl.bStatic = True
            if Word.text == 'virtual':
                raise HeaderToolError(Word.line, 'Virtual UFUNCTIONs (events) are not supported by the header tool')
        ReturnType = ParseType(Stream)
        NameToken = Stream.ExpectIdentifier('a function name')
        Decl.Name = NameToken.text
        Decl.Line = NameToken.line
        if not (ReturnType.Name == 'void' and ReturnType.Pointers == 0):
            if ReturnType.bReference and not ReturnType.bConst:
                raise HeaderToolError(ReturnType.Line, f'{Decl.Name} returns a non-const reference, which reflection cannot hold')
            Decl.Return = PropertyDecl('ReturnValue', ReturnType, self.Gen.Describe(ReturnType), ReturnType.Line)
            Decl.Return.Flags = ['CPF_Parm', 'CPF_OutParm', 'CPF_ReturnParm']
        ParamTokens = Stream.Balanced('(', ')')
        for Part in SplitTopLevel(ParamTokens):
            if len(Part) == 1 and Part[0].text == 'void':
                continue
            Decl.Params.append(self.ParseParam(Part, Decl.Name))
        while Stream.Peek().text in ('const', 'override', 'final'):
            if Stream.Next().text == 'const':
                Decl.bConst = True
        if Stream.At('='):
            raise HeaderToolError(Stream.Peek().line, f'{Decl.Name}: pure or deleted UFUNCTIONs are not supported')
        if Stream.At('{'):
            Stream.Balanced('{', '}')
        else:
            Stream.Expect(';', f'after the function {Decl.Name}')
        if Marker.comment:
            Decl.Meta.append(('ToolTip', CleanComment(Marker.comment)))
        for Spec in Specifiers:
            if Spec.Key == 'meta':
                Decl.Meta.extend(Spec.Value)
            elif Spec.Key in FunctionSpecifierFlags and Spec.Value is None:
                Decl.Flags.extend(FunctionSpecifierFlags[Spec.Key])
            elif Spec.Key in FunctionMetaSpecifiers:
                Value = Spec.Value if Spec.Value is not None else FunctionMetaSpecifiers[Spec.Key]
                if Value is None:
                    raise HeaderToolError(Spec.Line, f"The UFUNCTION specifier '{Spec.Key}' needs a value")
                Decl.Meta.append((Spec.Key, Value))
            elif Spec.Key in UnsupportedFunctionSpecifiers:
                raise HeaderToolError(Spec.Line, f"The UFUNCTION specifier '{Spec.Key}' is not supported by the header tool")
            else:
                raise HeaderToolError(Spec.Line, f"Unknown UFUNCTION specifier '{Spec.Key}'")
        return Decl

    def ParseParam(self, Tokens, FunctionName):
        Stream = TokenStream(Tokens + [Token('eof', '', Tokens[-1].line, None)])
        bRef = False
        ParamMeta = []
        if Stream.At('UPARAM'):
            Stream.Next()
            for Spec in ParseSpecifiers(Stream.Balanced('(', ')'), Tokens[0].line):
                if Spec.Key == 'ref' and Spec.Value is None:
                    bRef = True
                elif Spec.Key == 'DisplayName' and Spec.Value is not None:
                    ParamMeta.append(('DisplayName', Spec.Value))
                elif Spec.Key == 'meta':
                    ParamMeta.extend(Spec.Value)
                else:
                    raise HeaderToolError(Spec.Line, f"Unknown UPARAM specifier '{Spec.Key}'")
        Type = ParseType(Stream)
        NameToken = Stream.ExpectIdentifier(f'a parameter name in {FunctionName}')
        Decl = PropertyDecl(NameToken.text, Type, self.Gen.Describe(Type), NameToken.line)
        Decl.Meta = ParamMeta
        if Type.Name == 'bool' and Type.Pointers == 0:
            Decl.Desc = PropertyDesc('Bool', 'bool')
        Flags = ['CPF_Parm']
        if Type.bReference:
            Flags.append('CPF_OutParm')
            if Type.bConst:
                Flags += ['CPF_ConstParm', 'CPF_ReferenceParm']
            elif bRef:
                Flags.append('CPF_ReferenceParm')
        elif bRef:
            raise HeaderToolError(NameToken.line, f'UPARAM(ref) on {NameToken.text}, which is not a reference')
        elif Type.bConst and Type.Pointers == 0:
            Flags.append('CPF_ConstParm')
        Decl.Flags = Flags
        if Stream.Accept('='):
            DefaultTokens = []
            while Stream.Peek().kind != 'eof':
                DefaultTokens.append(Stream.Next())
            Decl.Default = DefaultValueText(Type, DefaultTokens, NameToken.line)
        elif Stream.Peek().kind != 'eof':
            raise HeaderToolError(Stream.Peek().line, f"Unexpected '{Stream.Peek().text}' after the parameter {NameToken.text}")
        return Decl

    # -- Enums -----------------------------------------------------------------------------------

    def ParseEnum(self):
        Marker, Specifiers = self.ParseMarkerSpecifiers()
        Stream = self.Stream
        if Stream.At('namespace'):
            raise HeaderToolError(Stream.Peek().line, 'Namespaced enums are not supported by the header tool; use enum class')
        Stream.Expect('enum', 'after UENUM(...)')
        bScoped = bool(Stream.Accept('class') or Stream.Accept('struct'))
        NameToken = Stream.ExpectIdentifier('an enum name')
        Decl = TypeDecl('enum', NameToken.text, NameToken.line)
        Decl.bScoped = bScoped
        if Marker.comment:
            Decl.Meta.append(('ToolTip', CleanComment(Marker.comment)))
        if not Stream.Accept(':'):
            raise HeaderToolError(NameToken.line, f"The enum '{Decl.Name}' needs an explicit underlying type (enum class {Decl.Name} : uint8)")
        Decl.Underlying = ParseType(Stream).ValueCpp()
        if Decl.Underlying not in IntegerKinds or Decl.Underlying in ('float', 'double'):
            raise HeaderToolError(NameToken.line, f"The underlying type '{Decl.Underlying}' of {Decl.Name} is not an integer type")
        for Spec in Specifiers:
            if Spec.Key == 'meta':
                Decl.Meta.extend(Spec.Value)
            elif Spec.Key == 'BlueprintType' and Spec.Value is None:
                Decl.Meta.append(('BlueprintType', 'true'))
            elif Spec.Key == 'Flags' and Spec.Value is None:
                Decl.Flags.append('EEnumFlags::Flags')
            else:
                raise HeaderToolError(Spec.Line, f"Unknown UENUM specifier '{Spec.Key}'")
        Body = Stream.Balanced('{', '}')
        Stream.Accept(';')
        for Part in SplitTopLevel(Body):
            self.ParseEnumEntry(Decl, Part)
        self.Gen.Enums.append(Decl)

    def ParseEnumEntry(self, Decl, Tokens):
        NameToken = Tokens[0]
        if NameToken.kind != 'id':
            raise HeaderToolError(NameToken.line, f"Expected an enumerator name in {Decl.Name}, found '{NameToken.text}'")
        Meta = []
        if NameToken.comment:
            Meta.append(('ToolTip', CleanComment(NameToken.comment)))
        Stream = TokenStream(Tokens[1:] + [Token('eof', '', NameToken.line, None)])
        if Stream.Accept('='):
            # The value is read by the compiler; only its extent matters here.
            while Stream.Peek().kind != 'eof' and not Stream.At('UMETA'):
                Stream.Next()
        if Stream.At('UMETA'):
            Marker = Stream.Next()
            for Spec in ParseSpecifiers(Stream.Balanced('(', ')'), Marker.line):
                if Spec.Key == 'meta':
                    Meta.extend(Spec.Value)
                else:
                    Meta.append((Spec.Key, Spec.Value if Spec.Value is not None else 'true'))
        if Stream.Peek().kind != 'eof':
            raise HeaderToolError(Stream.Peek().line, f"Unexpected '{Stream.Peek().text}' after the enumerator {NameToken.text}")
        Decl.Entries.append((NameToken.text, Meta))

    # -- Delegates -------------------------------------------------------------------------------

    def ParseDelegate(self):
        Stream = self.Stream
        Macro = Stream.Next()
        Match = re.fullmatch(r'DECLARE_DYNAMIC_DELEGATE(?:_(OneParam|TwoParams|ThreeParams))?', Macro.text)
        if not Match:
            raise HeaderToolError(Macro.line, f'{Macro.text} is not supported by the header tool')
        Arguments = SplitTopLevel(Stream.Balanced('(', ')'))
        Stream.Accept(';')
        Expected = {None: 0, 'OneParam': 1, 'TwoParams': 2, 'ThreeParams': 3}[Match.group(1)]
        if len(Arguments) != 1 + 2 * Expected or len(Arguments[0]) != 1:
            raise HeaderToolError(Macro.line, f'{Macro.text} expects a name and {Expected} type and name pairs')
        Decl = TypeDecl('delegate', Arguments[0][0].text, Macro.line)
        Decl.BodyLine = Macro.line
        for Index in range(Expected):
            TypeTokens = Arguments[1 + 2 * Index]
            NameTokens = Arguments[2 + 2 * Index]
            Decl.Functions.append(self.ParseParam(TypeTokens + NameTokens, Decl.Name))
        self.Gen.Delegates.append(Decl)


# ------------------------------------------------------------------------------------------------
# Default values of parameters, in the text forms that property import (or the vector forms) reads


def FormatFloat(Text, Line):
    try:
        return '%f' % float(Text.rstrip('fF'))
    except ValueError:
        raise HeaderToolError(Line, f"'{Text}' is not a number")


def NumberFromTokens(Tokens, Line):
    Text = ''.join(Token.text for Token in Tokens)
    if not re.fullmatch(r'[-+]?(?:0[xX][0-9a-fA-F]+|[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)[fFuUlL]*', Text):
        raise HeaderToolError(Line, f"The default value '{Text}' is not a number")
    return Text


def StringFromTokens(Tokens, Line):
    """The text of "x", TEXT("x"), FString(TEXT("x")) or FString()."""
    Text = ''.join(Token.text for Token in Tokens if Token.kind != 'str')
    Strings = [Token for Token in Tokens if Token.kind == 'str']
    if not Strings and Text in ('FString()', 'FName()', 'FString{}', 'NAME_None', 'FText()', 'FText::GetEmpty()'):
        return '' if Text != 'NAME_None' else 'None'
    if len(Strings) == 1 and Text in ('', 'TEXT()', 'FString()', 'FString(TEXT())', 'FName()', 'FName(TEXT())'):
        return UnquoteCpp(Strings[0].text, Line)
    raise HeaderToolError(Line, f"The default value '{''.join(Token.text for Token in Tokens)}' is not supported")


StructDefaults = {
    'FVector::ZeroVector': '', 'FVector::OneVector': '1.000000,1.000000,1.000000',
    'FVector::UpVector': '0.000000,0.000000,1.000000', 'FVector::ForwardVector': '1.000000,0.000000,0.000000',
    'FVector::RightVector': '0.000000,1.000000,0.000000',
    'FVector2D::ZeroVector': '(X=0.000,Y=0.000)', 'FVector2D::UnitVector': '(X=1.000,Y=1.000)',
    'FRotator::ZeroRotator': '',
    'FLinearColor::White': '(R=1.000000,G=1.000000,B=1.000000,A=1.000000)',
    'FLinearColor::Black': '(R=0.000000,G=0.000000,B=0.000000,A=1.000000)',
    'FLinearColor::Transparent': '(R=0.000000,G=0.000000,B=0.000000,A=0.000000)',
    'FLinearColor::Red': '(R=1.000000,G=0.000000,B=0.000000,A=1.000000)',
    'FLinearColor::Green': '(R=0.000000,G=1.000000,B=0.000000,A=1.000000)',
    'FLinearColor::Blue': '(R=0.000000,G=0.000000,B=1.000000,A=1.000000)',
    'FLinearColor::Yellow': '(R=1.000000,G=1.000000,B=0.000000,A=1.000000)',
}


def StructDefault(Type, Tokens, Line):
    Text = ''.join(Token.text for Token in Tokens)
    if Text in StructDefaults and Text.startswith(Type.Name + '::'):
        return StructDefaults[Text]
    if Text in (Type.Name + '()', Type.Name + '{}'):
        return ''
    Match = re.fullmatch(re.escape(Type.Name) + r'[({](.*)[)}]', Text)
    if not Match:
        raise HeaderToolError(Line, f"The default value '{Text}' of a {Type.Name} is not supported")
    Values = [Value for Value in Match.group(1).split(',') if Value]
    for Value in Values:
        NumberFromTokens([Token('num', Value, Line, None)], Line)
    Floats = [FormatFloat(Value, Line) for Value in Values]
    if Type.Name in ('FVector', 'FRotator') and len(Values) in (1, 3):
        return ','.join(Floats * 3 if len(Values) == 1 else Floats)
    if Type.Name == 'FVector2D' and len(Values) in (1, 2):
        Pair = Floats * 2 if len(Values) == 1 else Floats
        return f'(X={float(Pair[0]):.3f},Y={float(Pair[1]):.3f})'
    if Type.Name == 'FLinearColor' and len(Values) in (3, 4):
        Channels = Floats + ['1.000000'] * (4 - len(Floats))
        return '(R={},G={},B={},A={})'.format(*Channels)
    if Type.Name == 'FColor' and len(Values) in (3, 4):
        Channels = [str(int(float(Value.rstrip('fFuU')))) for Value in Values] + ['255'] * (4 - len(Values))
        return '(R={},G={},B={},A={})'.format(*Channels)
    raise HeaderToolError(Line, f"The default value '{Text}' of a {Type.Name} is not supported")


def DefaultValueText(Type, Tokens, Line):
    if not Tokens:
        raise HeaderToolError(Line, 'A default value is missing after =')
    Text = ''.join(Token.text for Token in Tokens)
    if Type.Pointers:
        if Text in ('nullptr', 'NULL', '0'):
            return 'None'
        raise HeaderToolError(Line, f"The default value '{Text}' of a pointer is not supported")
    Name = Type.Name
    if Type.Args:
        if Name in ('TSubclassOf', 'TSoftObjectPtr', 'TSoftClassPtr', 'TWeakObjectPtr', 'TObjectPtr') and Text in ('nullptr', 'NULL', Type.ValueCpp() + '()'):
            return 'None'
        raise HeaderToolError(Line, f"Default values of '{Type.ValueCpp()}' parameters are not supported")
    if Name == 'bool':
        if Text not in ('true', 'false'):
            raise HeaderToolError(Line, f"The default value '{Text}' of a bool is not supported")
        return Text
    if Name in ('float', 'double'):
        return FormatFloat(NumberFromTokens(Tokens, Line), Line)
    if Name in IntegerKinds:
        Number = NumberFromTokens(Tokens, Line).rstrip('uUlL').lstrip('+')
        if re.fullmatch(r'-?0[xX][0-9a-fA-F]+', Number):
            return str(int(Number, 16))
        if not re.fullmatch(r'-?[0-9]+', Number):
            raise HeaderToolError(Line, f"The default value '{Number}' of an integer is not an integer")
        return str(int(Number, 10))
    if Name in ('FString', 'FName', 'FText'):
        return StringFromTokens(Tokens, Line)
    if IsEnumName(Name):
        if len(Tokens) >= 1 and Tokens[-1].kind == 'id' and all(Token.kind == 'id' or Token.text == '::' for Token in Tokens):
            return Tokens[-1].text
        raise HeaderToolError(Line, f"The default value '{Text}' of an enum is not supported")
    if IsStructName(Name):
        return StructDefault(Type, Tokens, Line)
    raise HeaderToolError(Line, f"The default value '{Text}' is not supported")
