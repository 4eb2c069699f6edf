# What `cmake --install` puts where, and the Debian package CPack builds from it.

set(SKIRMISH_APP_ID "net.skirmish.Skirmish")

install(TARGETS skirmish RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/skirmish)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${SKIRMISH_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${SKIRMISH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/skirmish.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME "skirmish")
set(CPACK_PACKAGE_VENDOR "The Skirmish developers")
set(CPACK_PACKAGE_CONTACT "The Skirmish developers <skirmish@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "One player fights computer teams, or two players share one device on a split\n screen, with tanks, ships or soldiers. Each kind has its units, maps, bosses\n and a campaign; cards, chests, achievements and a daily prize come around the\n battles.")
# The shared libraries come from dpkg-shlibdeps; the font is read from its file at run time, so it
# is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_GENERATOR "DEB")
include(CPack)
