# The programs find their files at ../share/mirevale from the binary, in the build folder as when installed:
# assets/ is what is committed, baked/ what the build makes of it. The tests' overlay has the same two beside them.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(SERIF_FONT PTF75F.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/paratype REQUIRED)
find_file(SLAB_FONT RobotoSlab-Bold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/roboto/slab REQUIRED)

set(share ${CMAKE_BINARY_DIR}/share/mirevale)
file(MAKE_DIRECTORY ${share})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${share}/assets SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests/assets ${share}/test-assets SYMBOLIC)
configure_file(${SERIF_FONT} ${share}/baked/fonts/serif.ttf COPYONLY)
configure_file(${SLAB_FONT} ${share}/baked/fonts/slab.otf COPYONLY)

set(cache ${CMAKE_BINARY_DIR}/bake-cache)
add_custom_target(assets ALL
    COMMAND bake --assets ${CMAKE_SOURCE_DIR}/assets --out ${share}/baked --name game --cache ${cache}
    COMMAND bake --assets ${CMAKE_SOURCE_DIR}/tests/assets --out ${share}/test-baked --name tests --cache ${cache}
    COMMENT "Baking the pictures")

foreach(program mirevale playtest levelgen engine_tests game_tests)
    add_dependencies(${program} assets)
endforeach()
