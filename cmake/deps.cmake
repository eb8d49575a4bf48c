# Third-party libraries, all from Debian packages installed by scripts/setup.sh.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(simdjson CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Windows and fonts only, for the run-time SDL2 module; images do not go through SDL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# Sound, for the run-time sound module only.
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)

# Header-only libraries. msgpack-cxx's packaged config drags in Boost, which we do not use.
add_library(dep_msgpack INTERFACE)
target_compile_definitions(dep_msgpack INTERFACE MSGPACK_NO_BOOST MSGPACK_DEFAULT_API_VERSION=3)
add_library(dep_asio INTERFACE)
target_compile_definitions(dep_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(dep_asio INTERFACE Threads::Threads)
add_library(dep_httplib INTERFACE)
# Debian builds cpp-httplib as a shared library: the header declares, libcpp-httplib defines.
target_link_libraries(dep_httplib INTERFACE Threads::Threads cpp-httplib)
