# Every library comes from the system; tools/setup installs them on Debian.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(package SDL2 SDL2_image SDL2_ttf box2d OpenAL nlohmann_json pugixml glm fmt spdlog CLI11 CURL
                SQLiteCpp litehtml)
  find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(sndfile REQUIRED IMPORTED_TARGET sndfile)
