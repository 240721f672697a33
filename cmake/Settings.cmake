# The switches that are compiled into the game. Only src/toolkit/BuildSwitches.cpp sees them, so changing one rebuilds
# one file, and tests make their own BuildSwitches instead of needing a second build.
option(ROMP_TEST_MODE "Test defaults: prints on, all levels open, no splash, no saved progress" OFF)
option(ROMP_BETA "Beta build: all levels open, no links out of the game" OFF)
option(ROMP_PARENTS_BUTTON "Show the parents' button on the home screen" OFF)
option(ROMP_CORNER_PLAY_BUTTON "Show a second play button in the home screen's corner" OFF)
set(ROMP_STORE "" CACHE STRING "The store that the build is for; empty takes what the platform reports")
set(ROMP_EDITION "normal" CACHE STRING "The edition of the game")
set(ROMP_WEB_HOST "" CACHE STRING "The maker's web host; empty keeps the game off the network")
set(ROMP_PROBE_HOST "" CACHE STRING "The host that connection probes try; empty answers 'no connection' at once")

set(romp_stores apple google amazon samsung none)
set(romp_editions normal underground freetime paid)
if(NOT ROMP_STORE STREQUAL "" AND NOT ROMP_STORE IN_LIST romp_stores)
    message(FATAL_ERROR "ROMP_STORE must be empty or one of: apple google amazon samsung none")
endif()
if(NOT ROMP_EDITION IN_LIST romp_editions)
    message(FATAL_ERROR "ROMP_EDITION must be one of: normal underground freetime paid")
endif()

set(romp_switches
    ROMP_TEST_MODE=$<BOOL:${ROMP_TEST_MODE}>
    ROMP_BETA=$<BOOL:${ROMP_BETA}>
    ROMP_PARENTS_BUTTON=$<BOOL:${ROMP_PARENTS_BUTTON}>
    ROMP_CORNER_PLAY_BUTTON=$<BOOL:${ROMP_CORNER_PLAY_BUTTON}>
    ROMP_STORE="${ROMP_STORE}"
    ROMP_EDITION="${ROMP_EDITION}"
    ROMP_WEB_HOST="${ROMP_WEB_HOST}"
    ROMP_PROBE_HOST="${ROMP_PROBE_HOST}")
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/toolkit/BuildSwitches.cpp
    PROPERTIES COMPILE_DEFINITIONS "${romp_switches}")
