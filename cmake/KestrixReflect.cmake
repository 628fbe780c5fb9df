# kestrix_reflect(<Target> MODULE <Name> HEADERS <header>...)
# Runs the header tool on each header at build time: <Header>.generated.h lands in an include folder
# of the target (public, since its headers include it) and <Header>.gen.cpp, the registration of the
# header's reflected types into the package "/Script/<Name>", is compiled into the target. The
# generated code marks what it defines with <NAME>_API: a module's build defines it (see
# kestrix_module_symbols); a program, which exports nothing, has it empty, as have objects linked into programs.
get_filename_component(KestrixHeaderToolDir ${CMAKE_CURRENT_LIST_DIR}/../Platform/HeaderTool ABSOLUTE)
set(KESTRIX_HEADER_TOOL ${KestrixHeaderToolDir}/HeaderTool.py CACHE INTERNAL "")
file(GLOB KESTRIX_HEADER_TOOL_FILES CONFIGURE_DEPENDS ${KestrixHeaderToolDir}/*.py)

function(kestrix_reflect Target)
  cmake_parse_arguments(ARG "" "MODULE" "HEADERS" ${ARGN})
  if(NOT ARG_MODULE)
    set(ARG_MODULE ${Target})
  endif()
  set(OutDir ${CMAKE_CURRENT_BINARY_DIR}/Reflect/${Target})
  foreach(Header ${ARG_HEADERS})
    get_filename_component(HeaderPath ${Header} ABSOLUTE)
    get_filename_component(Base ${Header} NAME_WE)
    set(Outputs ${OutDir}/${Base}.generated.h ${OutDir}/${Base}.gen.cpp)
    add_custom_command(
      OUTPUT ${OutDir}/${Base}.stamp
      BYPRODUCTS ${Outputs}
      COMMAND ${Python3_EXECUTABLE} -B ${KESTRIX_HEADER_TOOL} --module ${ARG_MODULE}
        --source-root ${CMAKE_CURRENT_SOURCE_DIR} --output ${OutDir} ${HeaderPath}
      COMMAND ${CMAKE_COMMAND} -E touch ${OutDir}/${Base}.stamp
      DEPENDS ${HeaderPath} ${KESTRIX_HEADER_TOOL_FILES}
      COMMENT "Reflecting ${Base}.h"
      VERBATIM)
    list(APPEND Stamps ${OutDir}/${Base}.stamp)
    # Generated files join the unity batches of their target (their file-scope names, the package
    # function and the registrar, carry the header's file id), so that the engine headers each
    # includes are compiled once per batch rather than once per header.
    target_sources(${Target} PRIVATE ${OutDir}/${Base}.gen.cpp)
  endforeach()
  get_target_property(Type ${Target} TYPE)
  get_target_property(Exports ${Target} KESTRIX_EXPORTS)
  string(TOUPPER ${ARG_MODULE} Upper)
  if(Type STREQUAL "EXECUTABLE")
    target_compile_definitions(${Target} PRIVATE ${Upper}_API=)
  elseif(Type STREQUAL "OBJECT_LIBRARY" AND NOT Exports)
    # Objects linked into programs: the programs that link them use their headers too. A module's
    # code compiled as objects keeps the definition of its module's build.
    target_compile_definitions(${Target} PUBLIC ${Upper}_API=)
  endif()
  add_custom_target(${Target}Reflect DEPENDS ${Stamps})
  add_dependencies(${Target} ${Target}Reflect)
  target_include_directories(${Target} PUBLIC ${OutDir})
endfunction()
