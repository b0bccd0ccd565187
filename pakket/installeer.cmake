# Installing Sterrenpad (cmake --install, and the Debian package through it):
#   lib/sterrenpad/           the program folder: the executable and its library for Qt
#                             Multimedia (sterrenpad-media.so, opened at run time), with relative links
#                             Beeld ... Data, LICENSE, CREDITS to where they really lie
#   share/sterrenpad/         the content folders and CREDITS (the same on every architecture)
#   bin/sterrenpad            a relative link to the executable
#   share/applications, share/metainfo, share/icons/hicolor/scalable/apps, share/man/man6
# Only the program and these files are installed; the tests and the developer tools are not.
# Links are relative so that an unpacked copy of the tree works wherever it lies.
include(GNUInstallDirs)

set(STERRENPAD_LICENTIE "" CACHE STRING
    "Absolute path of an installed copy of the GPL to link LICENSE to (empty: install our own)")

set(programmamap lib/sterrenpad)
set(inhoudsmap ${CMAKE_INSTALL_DATADIR}/sterrenpad)
set(inhoudsmappen Beeld Beeld2 Beeld3 Beeld4 Beeld5 Geluid Data)

install(TARGETS sterrenpad RUNTIME DESTINATION ${programmamap})
install(TARGETS sterrenpad-media LIBRARY DESTINATION ${programmamap})
foreach(map IN LISTS inhoudsmappen)
  install(DIRECTORY content/${map} DESTINATION ${inhoudsmap})
endforeach()
# The reduced soundfont that the build made beside the tunes (tools/muziek/klankbank.cmake).
if(SP_KLANKBANK)
  install(FILES ${SP_KLANKBANK} DESTINATION ${inhoudsmap}/Geluid)
endif()
install(FILES content/CREDITS DESTINATION ${inhoudsmap})
if(NOT STERRENPAD_LICENTIE)
  install(FILES LICENSE DESTINATION ${inhoudsmap})
endif()

install(FILES pakket/sterrenpad.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES pakket/example.delvora.sterrenpad.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES pakket/sterrenpad.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES pakket/sterrenpad.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The links, made at install time under the prefix actually used (and DESTDIR).
install(CODE "
  set(prefix \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  foreach(map ${inhoudsmappen} CREDITS)
    file(CREATE_LINK ../../${inhoudsmap}/\${map} \"\${prefix}/${programmamap}/\${map}\" SYMBOLIC)
  endforeach()
  if(\"${STERRENPAD_LICENTIE}\" STREQUAL \"\")
    file(CREATE_LINK ../../${inhoudsmap}/LICENSE \"\${prefix}/${programmamap}/LICENSE\" SYMBOLIC)
  else()
    file(RELATIVE_PATH licentie \"\${CMAKE_INSTALL_PREFIX}/${programmamap}\" \"${STERRENPAD_LICENTIE}\")
    file(CREATE_LINK \"\${licentie}\" \"\${prefix}/${programmamap}/LICENSE\" SYMBOLIC)
  endif()
  file(MAKE_DIRECTORY \"\${prefix}/${CMAKE_INSTALL_BINDIR}\")
  file(CREATE_LINK ../${programmamap}/sterrenpad \"\${prefix}/${CMAKE_INSTALL_BINDIR}/sterrenpad\" SYMBOLIC)
  message(STATUS \"Links: \${prefix}/${programmamap} -> ../../${inhoudsmap}, \${prefix}/${CMAKE_INSTALL_BINDIR}/sterrenpad\")
")
