# `make package`: build/brambleroute_1.1_amd64.deb, in the games layout.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brambleroute)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Brambleroute developers")
set(CPACK_PACKAGE_CONTACT "The Brambleroute developers <developers@marrowfield.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "knight's tour puzzle")
set(CPACK_PACKAGE_DESCRIPTION
    "Lead a chess knight around an eight by eight board, landing on as many
squares as you can. Each square can be visited once, so a perfect tour
scores 64. The eight best results of the machine are kept in a table of
fame, shared by the members of the group games.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Only the games layout goes into the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};Brambleroute;games;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
# The files go stripped into the package and their debug information into
# brambleroute-dbgsym_1.1_amd64.ddeb, under /usr/lib/debug/.build-id, each
# stripped file naming its own with a debug link, as Debian's dh_strip does.
set(CPACK_STRIP_FILES FALSE)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-blankenburg, fonts-dejavu-core, timgm6mb-soundfont | sf2-soundfont-gm")
# Qt's own catalogues, for the file dialog's and the message boxes' buttons in
# the desktop's language; the game's own words are in the program.
# Qt's Wayland platform, for a desktop without X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

include(CPack)
