# One test program for each folder of tests/ (`shell_tests`), and for each kit's and each level's folder in
# tests/levelkits/ and tests/levels/.
# They find their fixtures in the source folder (`support/sourceTree.h`), from whatever folder they run in.

enable_testing()
find_package(GTest REQUIRED)
find_package(OpenSSL REQUIRED)
include(GoogleTest)

romp_library(test_support TREES tests/support USES driver GTest::gmock GTest::gtest)
target_include_directories(test_support PUBLIC tests)
target_compile_definitions(test_support PRIVATE ROMP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(test_support PRIVATE OpenSSL::SSL)
# Optimising test code costs far more time than it saves.
target_compile_options(test_support PUBLIC -O0)

function(romp_tests name)
    cmake_parse_arguments(arg "" "" "TREES;USES" ${ARGN})
    romp_sources(sources TREES ${arg_TREES})
    if(NOT sources)
        return()
    endif()
    add_executable(${name}_tests ${sources})
    target_link_libraries(${name}_tests PRIVATE test_support ${arg_USES} GTest::gmock_main)
    gtest_discover_tests(${name}_tests
        TEST_PREFIX ${name}.
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 900)
endfunction()

# A layer's tests link that layer and those below it; all others get the whole game.
set(layers platform toolkit sheets shell misc moreApps graphics characters game)
romp_subfolders(test_folders tests)
list(REMOVE_ITEM test_folders support levelkits levels)
foreach(folder IN LISTS test_folders)
    if(folder IN_LIST layers)
        romp_tests(${folder} TREES tests/${folder} USES ${folder})
    else()
        romp_tests(${folder} TREES tests/${folder} USES playthrough)
    endif()
endforeach()

foreach(kit IN LISTS levelkit_names)
    romp_tests(levelkit_${kit} TREES tests/levelkits/${kit} USES levelkit_${kit})
endforeach()
foreach(level IN LISTS level_names)
    romp_tests(${level} TREES tests/levels/${level} USES playthrough)
endforeach()

# These run the finished programs.
add_dependencies(playtest_tests playtest romp-ahoy benchmark)
