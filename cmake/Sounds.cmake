# The target `sounds` makes sounds/<library name>.flac from the recipes and scores in assets/sound.

find_file(PELLIMO_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
    DOC "The General MIDI sound font that plays the scores")

block()
    set(sources ${PROJECT_SOURCE_DIR}/assets/sound)
    set(tools ${PROJECT_SOURCE_DIR}/tools/sound)
    set(out ${PROJECT_BINARY_DIR}/sounds)
    set(table ${PROJECT_BINARY_DIR}/sound-table.txt)
    set(game_table ${PROJECT_SOURCE_DIR}/src/sound/SoundTable.cpp)

    # The table is rewritten only when a value changes, so other edits there remake no sound.
    add_custom_command(OUTPUT ${table}
        COMMAND ${tools}/table.sh ${game_table} > ${table}.new
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${table}.new ${table}
        DEPENDS ${tools}/table.sh ${game_table}
        COMMENT "Reading the sound table" VERBATIM)

    # Runs `script` on `source` to make the sounds in `names`; further arguments are dependencies.
    macro(make_sounds script source names)
        list(TRANSFORM ${names} REPLACE "^([A-Z0-9_]+).*" "${out}/\\1.flac" OUTPUT_VARIABLE files)
        cmake_path(GET ${source} FILENAME label)
        add_custom_command(OUTPUT ${files}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
            COMMAND ${tools}/${script} ${table} ${PELLIMO_SOUND_FONT} ${out} ${${source}}
            DEPENDS ${${source}} ${table} ${tools}/${script} ${tools}/studio.sh ${PELLIMO_SOUND_FONT} ${ARGN}
            COMMENT "Making the sounds of ${label}" VERBATIM)
        list(APPEND all_files ${files})
    endmacro()

    file(GLOB recipe_files CONFIGURE_DEPENDS ${sources}/effects/*.sh)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe_files})
    foreach(recipes ${recipe_files})
        file(READ ${recipes} text)
        string(REGEX MATCHALL "\nSE_[A-Z0-9_]+" effects "${text}")
        list(TRANSFORM effects STRIP)
        make_sounds(make-effects.sh recipes effects ${tools}/verbs.sh ${sources}/foley.sh)
    endforeach()

    file(GLOB scores CONFIGURE_DEPENDS ${sources}/music/*.abc)
    foreach(score ${scores})
        cmake_path(GET score STEM track)
        make_sounds(make-music.sh score track)
    endforeach()

    add_custom_target(sounds ALL DEPENDS ${all_files})
    add_test(NAME Sounds.AreCleanEvenAndLoopSmoothly COMMAND ${tools}/check.sh ${table} ${out})
endblock()
