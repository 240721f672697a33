# The system's libraries are private to the platform layer: no other code can include them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_library(LITEHTML_LIBRARY litehtml REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 x11 libpng libjpeg
    egl glesv2
    pangocairo
    libavformat libavcodec libavutil libswscale libswresample
    libcurl pugixml)

target_link_libraries(platform PRIVATE
    PkgConfig::SYSTEM box2d::box2d nlohmann_json::nlohmann_json ${LITEHTML_LIBRARY} Threads::Threads)
