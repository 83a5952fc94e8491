# The language, the warnings and the switches that the presets set.

option(MIREVALE_PCH "Precompile the standard headers" OFF)
option(MIREVALE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MIREVALE_FUZZ "Build the fuzzer, which needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# The rules are written in 32-bit floats: neither widening nor fused multiply-adds may change a result.
add_compile_options(-Wall -Wextra -Wshadow -Wdouble-promotion -Werror -ffp-contract=off)
# Option structs are filled with designated initialisers that name only the fields they change.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 raises these inside its own std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized $<$<CONFIG:Release>:-Wno-stringop-overflow>)
endif()

if(MIREVALE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
