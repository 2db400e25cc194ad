# `playtest` plays the game by pointer on the headless host, for stagehand and for the tests.
file(GLOB playtest_sources CONFIGURE_DEPENDS tools/playtest/*.cpp)
add_library(playtest STATIC ${playtest_sources})
target_include_directories(playtest PUBLIC tools)
target_link_libraries(playtest PUBLIC game headless)

file(GLOB stagehand_sources CONFIGURE_DEPENDS tools/stagehand/*.cpp)
add_executable(stagehand ${stagehand_sources})
target_link_libraries(stagehand PRIVATE playtest CLI11::CLI11)

file(GLOB routes CONFIGURE_DEPENDS tests/routes/*)
foreach(route ${routes})
    cmake_path(GET route STEM stage)
    add_test(NAME Routes.${stage} COMMAND stagehand play ${route})
endforeach()
