# Each folder under tests/ is one program, named after it: build/platform_tests and so on.
function(pellimo_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
    cmake_path(GET folder FILENAME name)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

pellimo_tests(platform headless)
pellimo_tests(host/art headless)
pellimo_tests(host/renderer headless)
pellimo_tests(host/common headless standin PkgConfig::SNDFILE)
pellimo_tests(host/headless headless)
pellimo_tests(host/standin game headless standin)
pellimo_tests(host/desktop desktop headless PkgConfig::OPENAL PkgConfig::SNDFILE)
foreach(folder frame sound game screens ads services)
    pellimo_tests(${folder} game headless)
endforeach()
pellimo_tests(save game headless standin SQLite::SQLite3)
pellimo_tests(stage playtest)
pellimo_tests(journey playtest)

file(GLOB routes CONFIGURE_DEPENDS tests/routes/*)
foreach(route ${routes})
    cmake_path(GET route STEM stage)
    add_test(NAME Routes.${stage} COMMAND stagehand play ${route})
endforeach()

# One seed for each kind of phone.
foreach(seed 1 2)
    add_test(NAME Monkey.Seed${seed} COMMAND stagehand monkey --seed ${seed} --frames 30000)
endforeach()

add_test(NAME Layering.RefusesEachWayRoundThePlatform
    COMMAND ${PROJECT_SOURCE_DIR}/tests/layering.sh ${CMAKE_CXX_COMPILER})
add_test(NAME Sanitize.SceneClassesLinkWithTheSystemLinker
    COMMAND ${PROJECT_SOURCE_DIR}/tests/sanitized-link.sh ${CMAKE_CXX_COMPILER} ${PROJECT_SOURCE_DIR})
add_test(NAME Window.TheTutorialIsPlayedWithTheMouseAndSaved
    COMMAND ${PROJECT_SOURCE_DIR}/tests/window.sh $<TARGET_FILE:pellimo>)
