option(RIDGEWATCH_BATCHED "Compile each folder's sources together, which is several times quicker" ON)
set(RIDGEWATCH_BATCH_SIZE 8)

# Zero-initialised GLM vectors have a copy constructor of their own, which -Wrange-loop-construct takes for costly.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-range-loop-construct)

# ridgewatch_library(<name> [OBJECT] FOLDERS <folder>...): every source below the folders, but for main.cpp.
function(ridgewatch_library name)
    cmake_parse_arguments(arg "OBJECT" "" "FOLDERS" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources) # BOOTSTRAP
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "") # BOOTSTRAP
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp) # BOOTSTRAP
    endif() # BOOTSTRAP
    if(arg_OBJECT)
        add_library(${name} OBJECT ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    if(RIDGEWATCH_BATCHED)
        ridgewatch_batch_by_folder(${name} ${sources})
    endif()
endfunction()

function(ridgewatch_batch_by_folder target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source ${ARGN})
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        math(EXPR batch "(0${count_${folder}}) / ${RIDGEWATCH_BATCH_SIZE}")
        math(EXPR count_${folder} "0${count_${folder}} + 1")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
endfunction()

# ridgewatch_program(<name> <main source> <library>...)
function(ridgewatch_program name main)
    file(GLOB found CONFIGURE_DEPENDS ${main}) # BOOTSTRAP
    if(NOT found) # BOOTSTRAP
        return() # BOOTSTRAP
    endif() # BOOTSTRAP
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
