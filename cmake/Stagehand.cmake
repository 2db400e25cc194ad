# `playtest` plays the game by pointer on the headless host, for stagehand and for the tests.
file(GLOB playtest_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
add_library(playtest STATIC ${playtest_sources})
target_include_directories(playtest PUBLIC tools)
target_link_libraries(playtest PUBLIC game headless)

file(GLOB stagehand_sources CONFIGURE_DEPENDS tools/stagehand/*.cpp)
add_executable(stagehand ${stagehand_sources})
target_link_libraries(stagehand PRIVATE playtest CLI11::CLI11)

# The benchmark replays the routes, and finds them beside the program.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/routes ${PROJECT_BINARY_DIR}/routes SYMBOLIC)
