# The game refuses to save unless this file lies in its install folder.
add_executable(make_master tools/master/main.cpp src/save/SqlConnection.cpp)
target_include_directories(make_master PRIVATE src)
target_link_libraries(make_master PRIVATE SQLite::SQLite3)

add_custom_command(OUTPUT nupoDB_Master.db COMMAND make_master nupoDB_Master.db DEPENDS make_master)
add_custom_target(master_database ALL DEPENDS nupoDB_Master.db)
add_dependencies(game master_database)
