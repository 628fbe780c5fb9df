# Run after a GoogleTest program links (cmake -P): lists its test cases and writes one CTest entry
# per case to <Output>, named <Suite>.<TestSuite>.<Case>, so that a case that crashes fails alone.
# Each case runs in a process of its own on a project folder of its own,
# <ProjectsDir>/<Suite>/<TestSuite>.<Case>, so cases may run at the same time.
#
# Variables: Executable, Suite, Output, ProjectsDir, WorkingDir, Environment (a list of NAME=value
# every case runs with, "|"-separated).

# Listing cases loads the program's libraries, whose start-up code reads the project folder.
set(ENV{KESTRIX_PROJECT_DIR} "${ProjectsDir}/${Suite}/Listing")
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${Executable}" --gtest_list_tests
  WORKING_DIRECTORY "${WorkingDir}"
  OUTPUT_VARIABLE Listing ERROR_VARIABLE Errors RESULT_VARIABLE Status)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "Listing the test cases of ${Executable} failed (${Status}):\n${Listing}${Errors}")
endif()

string(REPLACE "|" ";" Environment "${Environment}")
set(Script "")
string(REPLACE "\n" ";" Lines "${Listing}")
foreach(Line IN LISTS Lines)
  # "TestSuite." starts a group of cases, "  Case" is one; parameterised ones carry a "  # ..." note.
  string(REGEX REPLACE " *#.*$" "" Line "${Line}")
  if(Line MATCHES "^([^ ].*)\\.$")
    set(TestSuite "${CMAKE_MATCH_1}")
  elseif(Line MATCHES "^  ([^ ]+)$")
    set(Case "${TestSuite}.${CMAKE_MATCH_1}")
    if(Case MATCHES "(^|[./])DISABLED_")
      continue()
    endif()
    string(REPLACE "/" "_" Folder "${Case}")
    set(CaseEnvironment ${Environment} "KESTRIX_PROJECT_DIR=${ProjectsDir}/${Suite}/${Folder}")
    string(APPEND Script
      "add_test([==[${Suite}.${Case}]==] [==[${Executable}]==] [==[--gtest_filter=${Case}]==])\n"
      "set_tests_properties([==[${Suite}.${Case}]==] PROPERTIES WORKING_DIRECTORY [==[${WorkingDir}]==] "
      "ENVIRONMENT [==[${CaseEnvironment}]==])\n")
  endif()
endforeach()
if(Script STREQUAL "")
  message(FATAL_ERROR "${Executable} lists no test cases:\n${Listing}")
endif()
file(WRITE "${Output}" "${Script}")
