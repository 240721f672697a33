# Sources are found by folder, so adding a file, a level or a test needs no edit here.

# Sets `result` to the names of the folders directly inside `folder`.
function(romp_subfolders result folder)
    set(root ${PROJECT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.cpp)
    list(FILTER files INCLUDE REGEX "/")
    list(TRANSFORM files REPLACE "/.*" "")
    list(REMOVE_DUPLICATES files)
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Sets `result` to the sources directly in FOLDERS and anywhere under TREES, leaving out every main.cpp.
function(romp_sources result)
    cmake_parse_arguments(arg "" "" "FOLDERS;TREES" ${ARGN})
    set(sources "")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(tree IN LISTS arg_TREES)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${tree}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources in FOLDERS and TREES, standing on the libraries in USES.
function(romp_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;TREES;USES" ${ARGN})
    romp_sources(sources FOLDERS ${arg_FOLDERS} TREES ${arg_TREES})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX ARCHIVE_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        target_sources(${name} PRIVATE ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# The game and its tools, without the tests.
add_custom_target(programs)

# A program made of `folder`/main.cpp and, WITH_SIBLINGS, the other sources under that folder.
function(romp_program name folder)
    cmake_parse_arguments(arg "WITH_SIBLINGS" "" "USES" ${ARGN})
    file(GLOB main CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/main.cpp)
    if(NOT main)
        return()
    endif()
    set(siblings "")
    if(arg_WITH_SIBLINGS)
        romp_sources(siblings TREES ${folder})
    endif()
    add_executable(${name} ${main} ${siblings})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_dependencies(programs ${name})
endfunction()
