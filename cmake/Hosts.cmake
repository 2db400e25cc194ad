# Who offers the platform: what all hosts share, then each host.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
find_package(litehtml REQUIRED)

pellimo_layer(phone host/common)
target_link_libraries(phone PUBLIC graphics PRIVATE PkgConfig::CURL PkgConfig::SNDFILE yaml-cpp)

pellimo_layer(headless host/headless)
target_link_libraries(headless PUBLIC phone PRIVATE standin)

pellimo_layer(standin host/standin)
target_link_libraries(standin PUBLIC phone
    PRIVATE PkgConfig::HTTPLIB PkgConfig::CURL PkgConfig::DRAWING Threads::Threads litehtml gumbo pugixml yaml-cpp)

pellimo_layer(desktop host/desktop)
target_link_libraries(desktop PUBLIC phone standin PRIVATE PkgConfig::SDL PkgConfig::OPENAL PkgConfig::SNDFILE CLI11::CLI11)
target_compile_definitions(desktop PRIVATE PELLIMO_VERSION="${PROJECT_VERSION}")

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/settings.yaml ${PROJECT_BINARY_DIR}/settings.yaml SYMBOLIC)
configure_file(assets/application.xml.in application.xml @ONLY)
