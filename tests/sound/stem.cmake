# The voice: plain Qt Test programs that need Qt Core and the voice, and eSpeak NG with its Dutch
# voice on the computer (Debian's libespeak-ng1, in debian-packages.txt).
function(sp_stemtest naam)
  add_executable(${naam} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${naam}.cpp)
  target_link_libraries(${naam} PRIVATE sp_stem Qt6::Test)
  target_compile_definitions(${naam} PRIVATE TEST_BRON="${CMAKE_SOURCE_DIR}"
                             TEST_STEM="${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  add_test(NAME ${naam} COMMAND ${naam})
  set(tijd 60)
  if(SP_SANITIZE)
    set(tijd 180)
  endif()
  set_tests_properties(${naam} PROPERTIES TIMEOUT ${tijd} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

sp_stemtest(tst_stem)
sp_stemtest(tst_voorleesteksten)
sp_stemtest(tst_uitspraak)
