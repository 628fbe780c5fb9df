# Targets of the build: engine-style modules and the settings every target shares.

# kestrix_warnings(<Target>)
# The warnings every target of the build compiles with. In a unity build every source is an
# included file, where GCC would warn of each test fixture in an anonymous namespace.
function(kestrix_warnings Target)
  target_compile_options(${Target} PRIVATE
    -Wall -Wextra -Wno-unused-parameter -Wformat=2 -Werror=format -Werror=return-type
    $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# kestrix_module_symbols(<Target> <Name>)
# Hides every symbol of the library <Target> but those its code marks with <NAME>_API, which the
# module exports and the code that uses it imports (both are default visibility on Linux). Every
# module of the build, and every library loaded as one.
function(kestrix_module_symbols Target Name)
  string(TOUPPER ${Name} Upper)
  set_target_properties(${Target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_compile_definitions(${Target} PUBLIC "${Upper}_API=__attribute__((visibility(\"default\")))")
endfunction()

# kestrix_module(<Name> [PUBLIC <dependency>...] [PRIVATE <dependency>...])
# Builds one engine-style module as the shared library lib<Name>.so from its Public/ and Private/
# folders, as the engine's build rules declare a module: Public/ is the include root its users see;
# PUBLIC dependencies (modules or libraries) are those its Public/ headers need, and reach its users;
# PRIVATE ones serve its own code only. Code that looks inside the module (its tests, its tools)
# takes its Private/ folder and private dependencies with kestrix_module_internals().
function(kestrix_module Name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kestrix_module(${Name}): unknown arguments '${ARG_UNPARSED_ARGUMENTS}'; list dependencies "
      "under PUBLIC (those its Public/ headers need) or PRIVATE (those only its own code needs)")
  endif()
  file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  add_library(${Name} SHARED ${Sources})
  target_include_directories(${Name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public)
  target_include_directories(${Name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${Name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  set_target_properties(${Name} PROPERTIES PREFIX "lib"
    KESTRIX_PRIVATE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Private
    KESTRIX_PRIVATE_DEPENDENCIES "${ARG_PRIVATE}")
  kestrix_module_symbols(${Name} ${Name})
  kestrix_warnings(${Name})
endfunction()

# kestrix_module_internals(<Target> <Module>)
# Lets <Target> use <Module> from inside: links it, and adds its Private/ folder and its private
# dependencies.
function(kestrix_module_internals Target Module)
  get_target_property(PrivateDir ${Module} KESTRIX_PRIVATE_DIR)
  get_target_property(PrivateDependencies ${Module} KESTRIX_PRIVATE_DEPENDENCIES)
  target_include_directories(${Target} PRIVATE ${PrivateDir})
  target_link_libraries(${Target} PRIVATE ${Module} ${PrivateDependencies})
endfunction()
