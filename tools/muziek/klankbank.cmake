# The reduced soundfont beside the tunes (Geluid/klankbank.sf2 in the program folder): only the
# presets, zones and samples that the shipped tunes play, made by klankbank.py from the General
# MIDI soundfont of Debian's fluid-soundfont-gm, again only when the soundfont, a tune or the tool
# changed. Where that soundfont is missing nothing is made, and the program plays with the
# soundfont it finds (see Synthesizer::soundfont). Included by the top CMakeLists.txt before its
# content target: SP_KLANKBANK is the file, or empty.
set(SP_GM_SOUNDFONT /usr/share/sounds/sf2/FluidR3_GM.sf2)
set(SP_KLANKBANK "")
find_package(Python3 COMPONENTS Interpreter)
if(EXISTS ${SP_GM_SOUNDFONT} AND Python3_Interpreter_FOUND)
  set(SP_KLANKBANK ${PROGRAMMAMAP}/Geluid/klankbank.sf2)
  file(GLOB SP_DEUNTJES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Geluid/*.mid)
  add_custom_command(OUTPUT ${SP_KLANKBANK}
    COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_LIST_DIR}/klankbank.py ${SP_GM_SOUNDFONT} ${SP_KLANKBANK}
            ${SP_DEUNTJES}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/klankbank.py ${CMAKE_CURRENT_LIST_DIR}/smf.py ${SP_GM_SOUNDFONT}
            ${SP_DEUNTJES}
    COMMENT "Reducing the soundfont to what the tunes play" VERBATIM)
  list(APPEND INHOUD_KOPIEEN ${SP_KLANKBANK})
else()
  message(STATUS "No ${SP_GM_SOUNDFONT} (or no Python 3): the reduced soundfont is not made")
endif()
