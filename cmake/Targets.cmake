# Targets made of whole folders, so that adding a source file needs no edit to the build.
#
# Each function takes FOLDERS (searched in depth), FILES (patterns), EXCLUDE (a regular expression) and LINK.

macro(mirevale_find_sources)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;FILES;LINK" ${ARGN})
    set(sources)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(pattern IN LISTS ARG_FILES)
        file(GLOB found CONFIGURE_DEPENDS ${pattern})
        list(APPEND sources ${found})
    endforeach()
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
endmacro()

function(mirevale_precompile name)
    if(MIREVALE_PCH)
        target_precompile_headers(${name} PRIVATE
            <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
            <sstream> <string> <string_view> <unordered_map> <variant> <vector> ${ARGN})
    endif()
endfunction()

# An object library: components and commands register themselves from static initialisers, which the linker would
# drop from an archive. A program must therefore name every layer it uses.
function(mirevale_library name)
    mirevale_find_sources(${ARGN})
    add_library(${name} OBJECT ${sources})
    mirevale_precompile(${name})
endfunction()

function(mirevale_program name)
    mirevale_find_sources(${ARGN})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
endfunction()

function(mirevale_tests name)
    mirevale_program(${name} ${ARGN})
    include(GoogleTest)
    target_include_directories(${name} PRIVATE tests)
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)  # builds sooner, and runs no slower
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    mirevale_precompile(${name} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
