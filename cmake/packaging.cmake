# A Debian package of the installed tree: `cpack -G DEB` in the build folder writes
# corvane_<version>_<arch>.deb. The shared libraries' packages come from dpkg-shlibdeps;
# the programs Corvane starts are added by hand.

set(CPACK_PACKAGE_NAME corvane)
set(CPACK_PACKAGE_VENDOR "Corvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop front end for ZIP archives")
set(CPACK_PACKAGE_DESCRIPTION
  "Corvane shows the members of a ZIP archive in a sortable list with their sizes, dates,\n\
times and checksums, views a member in the desktop's viewer or a chosen editor, and\n\
extracts some or all members into a chosen folder. Info-ZIP UnZip does every listing,\n\
test and extraction.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Corvane developers <corvane@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps' result is joined to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "unzip, xdg-utils")
# Qt's Wayland platform, so a Wayland session runs Corvane natively rather than through
# Xwayland (without it Qt falls back to X11); Qt's own texts (the dialog buttons) in the
# user's language; Info-ZIP Zip, which repairs damaged archives and joins split sets.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, zip")

include(CPack)
