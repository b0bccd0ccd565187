# The voice that reads texts aloud: eSpeak NG (opened at run time; only its header is needed to
# build) and libsoxr for its sound at the output's rate. Needs Qt Core and nothing of the screens.
find_path(ESPEAK_NG_INCLUDE_DIR espeak-ng/speak_lib.h REQUIRED)
find_path(SOXR_INCLUDE_DIR soxr.h REQUIRED)
find_library(SOXR_LIBRARY soxr REQUIRED)

add_library(sp_stem STATIC ${CMAKE_CURRENT_LIST_DIR}/stem.cpp ${CMAKE_CURRENT_LIST_DIR}/uitspraak.cpp)
target_include_directories(sp_stem PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_include_directories(sp_stem PRIVATE ${ESPEAK_NG_INCLUDE_DIR} ${SOXR_INCLUDE_DIR})
target_link_libraries(sp_stem PUBLIC Qt6::Core PRIVATE ${SOXR_LIBRARY})
qt_add_resources(sp_stem "uitspraak" PREFIX "/stem" BASE ${CMAKE_CURRENT_LIST_DIR}
                 FILES ${CMAKE_CURRENT_LIST_DIR}/uitspraak.txt)
