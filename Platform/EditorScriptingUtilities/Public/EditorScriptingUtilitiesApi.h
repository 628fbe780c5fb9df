#pragma once
// What the EditorScriptingUtilities module exports to other modules.
#ifndef EDITORSCRIPTINGUTILITIES_API
#define EDITORSCRIPTINGUTILITIES_API
#endif
