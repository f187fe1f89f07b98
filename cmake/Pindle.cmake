# Compiler settings, and the one way in which a folder becomes a library.

option(PINDLE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Table rows leave out the fields that they do not need.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(QT_NO_KEYWORDS)
if(PINDLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

# pindle_library(<folder> <libraries…>) makes pindle_<folder> of every source file in that folder.
function(pindle_library folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(pindle_${folder} STATIC ${sources})
    target_include_directories(pindle_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(pindle_${folder} PUBLIC ${ARGN})
endfunction()
