# Everything that comes from outside the project. tools/packages.txt names the Debian package of each.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)

add_library(Navigation INTERFACE IMPORTED)
foreach(name Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(Navigation INTERFACE ${${name}_LIBRARY})
endforeach()

find_file(RIDGEWATCH_FONT LeagueSpartan-Bold.otf REQUIRED
    PATH_SUFFIXES share/fonts/opentype/league-spartan share/fonts/OTF share/fonts)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
