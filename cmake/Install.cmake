# Installing the game by the Linux desktop's conventions (cmake --install, make install PREFIX=…)
# and packing the same layout into a Debian package (make package):
#   bin/nailsalon                              the game; it finds its tables in ../share/nailsalon
#   share/nailsalon/                           the tables (texts, configuration) from data/
#   share/applications/<id>.desktop            the application menu entry
#   share/metainfo/<id>.metainfo.xml           the software centre's description
#   share/icons/hicolor/NxN/apps/<id>.png      the icon, rendered from the game (make icons)
#   share/man/man6/nailsalon.6                 the manual page
include(GNUInstallDirs)

set(NAILSALON_APP_ID org.nailsalon.NailSalon)
set(NAILSALON_ICON_SIZES 16 24 32 48 64 128 256)
set(desktop_dir ${CMAKE_SOURCE_DIR}/desktop)

# `make install` and the package need only the game, not every test program; the top-level
# Makefile builds first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

configure_file(${desktop_dir}/${NAILSALON_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/desktop/${NAILSALON_APP_ID}.metainfo.xml @ONLY)
configure_file(${desktop_dir}/nailsalon.6 ${CMAKE_BINARY_DIR}/desktop/nailsalon.6 @ONLY)

install(TARGETS nailsalon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nailsalon)
install(FILES ${desktop_dir}/${NAILSALON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${NAILSALON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/desktop/nailsalon.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size ${NAILSALON_ICON_SIZES})
  install(FILES ${desktop_dir}/icons/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${NAILSALON_APP_ID}.png)
endforeach()

# The Debian package: the same files under /usr; dpkg-shlibdeps finds the libraries the game
# links (SDL2, its mixer and ttf, epoxy, Bullet, stb), and the fonts it opens by path are named.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nailsalon)
set(CPACK_PACKAGE_VENDOR "Nail Salon developers")
set(CPACK_PACKAGE_CONTACT "Nail Salon developers <nailsalon@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nail salon game: sand, build, file and decorate nails")
set(CPACK_PACKAGE_DESCRIPTION "Customers come into your salon one at a time; for each one you sand the old nail, build an
acrylic nail from powder, file it to shape and decorate it (stencils, accessories, polish
painting, marble painting on water). Coins and tips pay for salon upgrades.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core, fonts-wqy-microhei")
# Links open in the system browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
