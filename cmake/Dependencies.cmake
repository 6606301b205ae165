# The libraries, all from the system. scripts/packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal libcurl)

set(TURNKEY_PLATFORM_LIBRARIES PkgConfig::SYSTEM nlohmann_json::nlohmann_json)
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND TURNKEY_PLATFORM_LIBRARIES ${${name}_LIBRARY})
endforeach()
