# The Debian package (make package, or cpack in a build folder), installed under /usr: the three
# programs, their modules, the help page, the manual pages, and what a desktop needs to list the
# program and open day files with it (resources/desktop). cmake --install follows the same rules.
include(GNUInstallDirs)

set(LIPOTRAK_PACKAGE_NAME lipotrak-counter)
# The name of the desktop entry and of the AppStream component (src/app/DayFileTypeRegistration.cpp).
set(LIPOTRAK_DESKTOP_ID io.github.lipotrak.Counter)
set(LIPOTRAK_ICON_NAME lipotrak-counter)
# The sizes of the icon theme drawn by resources/art/make_images.py; 32 x 32 is the program icon.
set(LIPOTRAK_ICON_SIZES 16 22 24 48 64 128 256)
set(LIPOTRAK_DOC_FOLDER ${CMAKE_INSTALL_DATADIR}/doc/${LIPOTRAK_PACKAGE_NAME})
set(DESKTOP_SOURCE ${CMAKE_SOURCE_DIR}/resources/desktop)
set(PACKAGING_BUILD ${CMAKE_BINARY_DIR}/packaging)

# The release's day, in the forms the Debian changelog and AppStream write it.
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${LIPOTRAK_RELEASE_EPOCH})
string(TIMESTAMP LIPOTRAK_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP LIPOTRAK_RELEASE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${LIPOTRAK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Lipotrak Counter developers")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lipotrak Counter developers <lipotrak-counter@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diet log and nutrition calculator")
# The extended description, in lines of at most 79 characters as Debian asks.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Lipotrak Counter records one day of eating in six meals, with foods from a\n"
    "built-in table of 643 foods and from a personal food file, and shows the\n"
    "day's nutrients, the shares of energy from protein, carbohydrate and fat, and\n"
    "the intake as a percentage of the recommended daily intake. It computes the\n"
    "recommended intake and a desirable weight, draws a food pyramid of the day,\n"
    "generates balanced menus and prints an analysis of the day.\n"
    "\n"
    "tally-report prints day files as text, JSON, CSV or PDF; tally-menu writes\n"
    "generated menus as day files.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries the programs and modules link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its Wayland platform plugin by name; X11's comes with Qt Gui.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# Debian's copyright file and changelog, which it keeps compressed with gzip -9n.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${PACKAGING_BUILD}/changelog @ONLY)
execute_process(COMMAND ${GZIP_PROGRAM} -9nkf ${PACKAGING_BUILD}/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${PACKAGING_BUILD}/changelog.gz
    DESTINATION ${LIPOTRAK_DOC_FOLDER})

if(LIPOTRAK_BUILD_GUI)
    install(FILES ${DESKTOP_SOURCE}/${LIPOTRAK_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    configure_file(${DESKTOP_SOURCE}/${LIPOTRAK_DESKTOP_ID}.metainfo.xml.in
        ${PACKAGING_BUILD}/${LIPOTRAK_DESKTOP_ID}.metainfo.xml @ONLY)
    install(FILES ${PACKAGING_BUILD}/${LIPOTRAK_DESKTOP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${DESKTOP_SOURCE}/lipotrak-dwdmy.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

    set(icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/program-icon.png
        DESTINATION ${icon_theme}/32x32/apps RENAME ${LIPOTRAK_ICON_NAME}.png)
    foreach(size ${LIPOTRAK_ICON_SIZES})
        install(FILES ${DESKTOP_SOURCE}/icons/${LIPOTRAK_ICON_NAME}-${size}.png
            DESTINATION ${icon_theme}/${size}x${size}/apps RENAME ${LIPOTRAK_ICON_NAME}.png)
    endforeach()
    install(FILES ${DESKTOP_SOURCE}/icons/${LIPOTRAK_ICON_NAME}.svg DESTINATION ${icon_theme}/scalable/apps)
endif()
