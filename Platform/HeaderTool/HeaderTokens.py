"""Tokens and marker specifiers of C++ headers, for the header tool."""

import re


class HeaderToolError(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


# ------------------------------------------------------------------------------------------------
# Tokens


class Token:
    __slots__ = ('kind', 'text', 'line', 'comment')

    def __init__(self, kind, text, line, comment):
        self.kind = kind  # 'id', 'num', 'str', 'char', 'punct'
        self.text = text
        self.line = line
        self.comment = comment  # the comment block just before the token, or None

    def __repr__(self):
        return f'{self.text}@{self.line}'


TokenPattern = re.compile(r'''
    (?P<ws>[ \t\r\f\v]+)
  | (?P<nl>\n)
  | (?P<linecomment>//[^\n]*)
  | (?P<blockcomment>/\*.*?\*/)
  | (?P<str>(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>'(?:\\.|[^'\\\n])*')
  | (?P<num>\.?[0-9](?:[0-9a-zA-Z_.]|[eEpP][+-])*)
  | (?P<id>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->|<<=|>>=|&&|\|\||==|!=|<=|>=|\+\+|--|[-+*/%&|^~!=<>?:;,.(){}\[\]#])
''', re.VERBOSE | re.DOTALL)


def Tokenize(Text):
    Tokens = []
    Line = 1
    Position = 0
    Comment = None
    AtLineStart = True
    LineBlank = True
    while Position < len(Text):
        Match = TokenPattern.match(Text, Position)
        if not Match:
            raise HeaderToolError(Line, f"Unexpected character '{Text[Position]}'")
        Kind = Match.lastgroup
        Value = Match.group()
        Position = Match.end()
        if Kind == 'ws':
            continue
        if Kind == 'nl':
            # A blank line parts a comment from what follows: only the comment directly above a
            # declaration documents it, so section banners stay out of the next item's text.
            if LineBlank:
                Comment = None
            Line += 1
            AtLineStart = True
            LineBlank = True
            continue
        LineBlank = False
        if Kind in ('linecomment', 'blockcomment'):
            Comment = Value if Comment is None else Comment + '\n' + Value
            Line += Value.count('\n')
            continue
        if Kind == 'punct' and Value == '#' and AtLineStart:
            # A preprocessor line, with its continuations: not part of the declarations.
            while Position < len(Text) and Text[Position] != '\n':
                if Text[Position] == '\\' and Text[Position + 1:Position + 2] == '\n':
                    Line += 1
                    Position += 1
                Position += 1
            Comment = None
            continue
        AtLineStart = False
        Tokens.append(Token(Kind, Value, Line, Comment))
        Comment = None
    Tokens.append(Token('eof', '', Line, None))
    return Tokens


def CleanComment(Comment):
    """The tooltip text of a doc comment: markers and leading stars removed, lines joined."""
    if not Comment:
        return ''
    Lines = []
    for Raw in Comment.split('\n'):
        Text = Raw.strip()
        for Prefix in ('/**', '/*', '//'):
            if Text.startswith(Prefix):
                Text = Text[len(Prefix):]
                break
        if Text.endswith('*/'):
            Text = Text[:-2]
        Text = Text.strip()
        if Text.startswith('*'):
            Text = Text[1:].strip()
        if Text:
            Lines.append(Text)
    return '\n'.join(Lines)


def UnquoteCpp(Literal, Line):
    """The value of a C++ string literal (with TEXT(...) handled by the caller)."""
    Match = re.fullmatch(r'(?:u8|u|U|L)?"(.*)"', Literal, re.DOTALL)
    if not Match:
        raise HeaderToolError(Line, f'Expected a string literal, found {Literal}')
    Body = Match.group(1)
    Escapes = {'n': '\n', 't': '\t', 'r': '\r', '"': '"', "'": "'", '\\': '\\', '0': '\0'}
    Result = []
    Index = 0
    while Index < len(Body):
        Character = Body[Index]
        if Character == '\\' and Index + 1 < len(Body):
            Result.append(Escapes.get(Body[Index + 1], Body[Index + 1]))
            Index += 2
            continue
        Result.append(Character)
        Index += 1
    return ''.join(Result)


class TokenStream:
    def __init__(self, Tokens):
        self.Tokens = Tokens
        self.Index = 0

    def Peek(self, Offset=0):
        return self.Tokens[min(self.Index + Offset, len(self.Tokens) - 1)]

    def Next(self):
        Token = self.Peek()
        if Token.kind != 'eof':
            self.Index += 1
        return Token

    def At(self, Text):
        return self.Peek().text == Text and self.Peek().kind != 'str'

    def Accept(self, Text):
        if self.At(Text):
            return self.Next()
        return None

    def Expect(self, Text, What=None):
        Token = self.Peek()
        if Token.text != Text or Token.kind == 'str':
            raise HeaderToolError(Token.line, f"Expected '{Text}'{' ' + What if What else ''}, found '{Token.text or 'end of file'}'")
        return self.Next()

    def ExpectIdentifier(self, What):
        Token = self.Peek()
        if Token.kind != 'id':
            raise HeaderToolError(Token.line, f"Expected {What}, found '{Token.text or 'end of file'}'")
        return self.Next()

    def Balanced(self, Open, Close):
        """The tokens between a bracket at the cursor and its partner; the cursor moves past it."""
        Start = self.Expect(Open)
        Depth = 1
        Inner = []
        while True:
            Token = self.Next()
            if Token.kind == 'eof':
                raise HeaderToolError(Start.line, f"'{Open}' is not closed")
            if Token.kind != 'str' and Token.text == Open:
                Depth += 1
            elif Token.kind != 'str' and Token.text == Close:
                Depth -= 1
                if Depth == 0:
                    return Inner
            Inner.append(Token)


# ------------------------------------------------------------------------------------------------
# Specifiers: UCLASS(BlueprintType, meta = (Keywords = "Python Editor"), Category = "X")


class Specifier:
    def __init__(self, Key, Value, Line):
        self.Key = Key
        self.Value = Value  # None, a string, or a list of (key, value) pairs for meta
        self.Line = Line


def SplitTopLevel(Tokens, Separator=','):
    Parts = [[]]
    Depth = 0
    for Token in Tokens:
        if Token.kind != 'str' and Token.text in '([{<' and Token.text:
            Depth += 1
        elif Token.kind != 'str' and Token.text in ')]}>' and Token.text:
            Depth -= 1
        if Depth == 0 and Token.kind != 'str' and Token.text == Separator:
            Parts.append([])
            continue
        Parts[-1].append(Token)
    return [Part for Part in Parts if Part]


def SpecifierValueText(Tokens, Line):
    if len(Tokens) == 1 and Tokens[0].kind == 'str':
        return UnquoteCpp(Tokens[0].text, Line)
    if Tokens and Tokens[0].text == '(' and Tokens[-1].text == ')':
        Tokens = Tokens[1:-1]
    return ''.join(Token.text if Token.kind != 'str' else UnquoteCpp(Token.text, Line) for Token in Tokens)


def ParseSpecifiers(Tokens, Line):
    Result = []
    for Part in SplitTopLevel(Tokens):
        Key = Part[0]
        if Key.kind != 'id':
            raise HeaderToolError(Key.line, f"Expected a specifier, found '{Key.text}'")
        if len(Part) == 1:
            Result.append(Specifier(Key.text, None, Key.line))
            continue
        if Part[1].text != '=':
            raise HeaderToolError(Key.line, f"Expected '=' after the specifier '{Key.text}'")
        ValueTokens = Part[2:]
        if not ValueTokens:
            raise HeaderToolError(Key.line, f"The specifier '{Key.text}' has no value")
        if Key.text.lower() == 'meta':
            if ValueTokens[0].text != '(' or ValueTokens[-1].text != ')':
                raise HeaderToolError(Key.line, 'meta expects a list in parentheses')
            Result.append(Specifier('meta', ParseMetaList(ValueTokens[1:-1]), Key.line))
        else:
            Result.append(Specifier(Key.text, SpecifierValueText(ValueTokens, Key.line), Key.line))
    return Result


def ParseMetaList(Tokens):
    Pairs = []
    for Part in SplitTopLevel(Tokens):
        Key = Part[0]
        if Key.kind != 'id':
            raise HeaderToolError(Key.line, f"Expected a metadata key, found '{Key.text}'")
        if len(Part) == 1:
            Pairs.append((Key.text, 'true'))
        elif Part[1].text == '=' and len(Part) > 2:
            Pairs.append((Key.text, SpecifierValueText(Part[2:], Key.line)))
        else:
            raise HeaderToolError(Key.line, f"Expected '=' after the metadata key '{Key.text}'")
    return Pairs
