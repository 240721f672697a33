# Language level, warnings, optimisation and the tools that keep rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

# Parameter structs are filled with designated initialisers, which leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(ROMP_SANITIZE)
    # Each sanitized test program holds the whole game. Linked at a fixed address and with their line tables
    # compressed, the two dozen of them take well under half the disk that they would otherwise; the sanitizers' reports
    # still name files and lines.
    add_compile_options(-O1 -g1 -gz -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined -no-pie -Wl,--compress-debug-sections=zlib)
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
endif()

include_directories(src tools)

# The liquid's step is the costliest thing in a sea level's tick, and its loops over pairs gain from the deeper
# optimisation.
if(NOT ROMP_SANITIZE AND NOT CMAKE_BUILD_TYPE)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/physics/Liquid.cpp PROPERTIES COMPILE_OPTIONS -O3)
endif()
