# The fuzz targets of this folder, one per *Fuzz.cpp, and the inputs each starts from. Both builds
# of them include this file: the libFuzzer build of this folder (run-fuzz.sh), and the regular
# sanitized build, which links every target with a driver that replays its seeds as a test.

set(KestrixFuzzDir ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(KestrixFuzzRepo ${KestrixFuzzDir}/../.. ABSOLUTE)

# Seeds beyond a target's own folder <Base>Corpus (ToolJsonCorpus for ToolJsonFuzz).
set(KestrixFuzzExtraSeeds_ToolJsonFuzz ${KestrixFuzzRepo}/Tests/Fixtures/ToolJson)
set(KestrixFuzzExtraSeeds_ToolBuildFuzz ${KestrixFuzzRepo}/Tests/Fixtures/Builder)

# The asset path target reads paths through the editor asset library as well.
set(KestrixFuzzExtraLibraries_AssetPathFuzz EditorScriptingUtilities)

# The text target reads characters' Unicode types as pango does, with GLib.
find_package(PkgConfig REQUIRED)
pkg_check_modules(KestrixFuzzGLib REQUIRED IMPORTED_TARGET glib-2.0)
set(KestrixFuzzExtraLibraries_TextParagraphsFuzz PkgConfig::KestrixFuzzGLib)

# The JSON reader's target checks its verdicts against nlohmann-json's own validator.
find_package(nlohmann_json 3 REQUIRED)
set(KestrixFuzzExtraLibraries_ToolJsonFuzz nlohmann_json::nlohmann_json)

# kestrix_fuzz_targets(<OutNames>)
# Makes one executable per *Fuzz.cpp, using the plug-in's module from inside; its name is the
# file's base name. Each target defines LLVMFuzzerTestOneInput; the caller supplies main (libFuzzer
# or the replay driver).
function(kestrix_fuzz_targets OutNames)
  file(GLOB Sources CONFIGURE_DEPENDS ${KestrixFuzzDir}/*Fuzz.cpp)
  set(Names)
  foreach(Source ${Sources})
    get_filename_component(Name ${Source} NAME_WE)
    add_executable(${Name} ${Source})
    kestrix_program(${Name})
    kestrix_module_internals(${Name} Kestrix)
    target_link_libraries(${Name} PRIVATE ${KestrixFuzzExtraLibraries_${Name}})
    list(APPEND Names ${Name})
  endforeach()
  set(${OutNames} ${Names} PARENT_SCOPE)
endfunction()

# kestrix_fuzz_seeds(<Name> <OutFolders>)
# The folders of inputs the fuzz target <Name> starts from.
function(kestrix_fuzz_seeds Name OutFolders)
  string(REGEX REPLACE "Fuzz$" "" Base ${Name})
  set(Folders)
  if(IS_DIRECTORY ${KestrixFuzzDir}/${Base}Corpus)
    list(APPEND Folders ${KestrixFuzzDir}/${Base}Corpus)
  endif()
  list(APPEND Folders ${KestrixFuzzExtraSeeds_${Name}})
  set(${OutFolders} ${Folders} PARENT_SCOPE)
endfunction()
