# kestrix_module(<Name> [DEPS <module>...] [LIBS <lib>...])
# Builds one engine-style module as a shared library lib<Name>.so from its
# Public/ and Private/ folders. Public/ is the include root its users see.
function(kestrix_module Name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  file(GLOB_RECURSE Sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Private/*.cpp)
  add_library(${Name} SHARED ${Sources})
  target_include_directories(${Name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/Public)
  target_include_directories(${Name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Private)
  target_link_libraries(${Name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_LIBS})
  set_target_properties(${Name} PROPERTIES PREFIX "lib")
  # The module's export macro (<NAME>_API), which marks what other modules use; symbols keep the
  # default visibility, so it stands for nothing yet.
  string(TOUPPER ${Name} ApiMacro)
  target_compile_definitions(${Name} PUBLIC ${ApiMacro}_API=)
endfunction()
