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
  set_target_properties(${Target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON KESTRIX_EXPORTS ON)
  target_compile_definitions(${Target} PUBLIC "${Upper}_API=__attribute__((visibility(\"default\")))")
endfunction()

# kestrix_module(<Name> [LINKED_INTO_PROGRAMS] [PUBLIC <dependency>...] [PRIVATE <dependency>...]
#   [DYNAMICALLY_LOADED <module>...])
# Builds one engine-style module as the shared library lib<Name>.so from its Public/ and Private/
# folders, as the engine's build rules declare a module: Public/ is the include root its users see;
# PUBLIC dependencies (modules or libraries) are those its Public/ headers need, and reach its users;
# PRIVATE ones serve its own code only. DYNAMICALLY_LOADED modules are loaded by name when the
# module's code first asks for them: their headers are seen, but they are not linked, so that
# loading the module does not load them; every program is built with them (kestrix_program).
# Code that looks inside the module (its tests, its tools) takes its Private/ folder and private
# dependencies with kestrix_module_internals().
# A LINKED_INTO_PROGRAMS module compiles its code once, into the object library <Name>Internal, which
# both its shared library and the programs that look inside it link: such a program holds the
# module's code itself, so its symbols need no exports, and never loads the module's library.
function(kestrix_module Name)
  cmake_parse_arguments(ARG "LINKED_INTO_PROGRAMS" "" "PUBLIC;PRIVATE;DYNAMICALLY_LOADED" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kestrix_module(${Name}): unknown arguments '${ARG_UNPARSED_ARGUMENTS}'; list dependencies "
      "under PUBLIC (those its Public/ headers need) or PRIVATE (those only its own code needs)")
  endif()
  file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  if(ARG_LINKED_INTO_PROGRAMS)
    set(CodeTarget ${Name}Internal)
    add_library(${CodeTarget} OBJECT ${Sources})
    add_library(${Name} SHARED)
    target_link_libraries(${Name} PUBLIC ${CodeTarget})
    kestrix_linked_module_registration(${Name})
  else()
    set(CodeTarget ${Name})
    add_library(${Name} SHARED ${Sources})
  endif()
  target_include_directories(${CodeTarget} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public)
  target_include_directories(${CodeTarget} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${CodeTarget} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  foreach(Loaded ${ARG_DYNAMICALLY_LOADED})
    target_include_directories(${CodeTarget} PRIVATE $<TARGET_PROPERTY:${Loaded},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KESTRIX_DYNAMICALLY_LOADED_MODULES ${ARG_DYNAMICALLY_LOADED})
  set_target_properties(${Name} PROPERTIES PREFIX "lib"
    KESTRIX_CODE_TARGET ${CodeTarget}
    KESTRIX_PRIVATE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/Private
    KESTRIX_PRIVATE_DEPENDENCIES "${ARG_PRIVATE}")
  kestrix_module_symbols(${CodeTarget} ${Name})
  kestrix_warnings(${CodeTarget})
endfunction()

# kestrix_program(<Target>)
# Builds the program <Target> with every module that is loaded by name only (declared
# DYNAMICALLY_LOADED by the modules that use it), which no library links: the module manager finds
# them beside the others when they are first asked for. A loaded module may itself link the module
# that loads it, so the build order is kept by the programs rather than by that module.
function(kestrix_program Target)
  get_property(Loaded GLOBAL PROPERTY KESTRIX_DYNAMICALLY_LOADED_MODULES)
  if(Loaded)
    add_dependencies(${Target} ${Loaded})
  endif()
endfunction()

# kestrix_linked_module_registration(<Name>)
# The object library <Name>Registration: one file that registers the module <Name> with the module
# manager as linked into the program, made by the module's own entry point (IMPLEMENT_MODULE's
# InitializeModule), so that loading it by name makes it from the code linked in.
function(kestrix_linked_module_registration Name)
  set(Source ${CMAKE_CURRENT_BINARY_DIR}/${Name}Registration.cpp)
  file(CONFIGURE OUTPUT ${Source} CONTENT [[
#include "Modules/ModuleManager.h"

extern "C" IModuleInterface* InitializeModule();

namespace
{
	struct FLinkedModuleRegistration
	{
		FLinkedModuleRegistration() { FModuleManager::Get().RegisterStaticModule(TEXT("@Name@"), &InitializeModule); }
	} LinkedModuleRegistration;
}
]] @ONLY)
  add_library(${Name}Registration OBJECT ${Source})
  target_link_libraries(${Name}Registration PRIVATE Core)
  kestrix_warnings(${Name}Registration)
endfunction()

# kestrix_module_internals(<Target> <Module>)
# Lets <Target> use <Module> from inside: links it (a LINKED_INTO_PROGRAMS module's code itself,
# registered as linked in), and adds its Private/ folder and its private dependencies.
function(kestrix_module_internals Target Module)
  get_target_property(CodeTarget ${Module} KESTRIX_CODE_TARGET)
  get_target_property(PrivateDir ${Module} KESTRIX_PRIVATE_DIR)
  get_target_property(PrivateDependencies ${Module} KESTRIX_PRIVATE_DEPENDENCIES)
  target_include_directories(${Target} PRIVATE ${PrivateDir})
  if(CodeTarget STREQUAL Module)
    target_link_libraries(${Target} PRIVATE ${Module} ${PrivateDependencies})
  else()
    target_link_libraries(${Target} PRIVATE ${CodeTarget} ${Module}Registration ${PrivateDependencies})
  endif()
endfunction()
