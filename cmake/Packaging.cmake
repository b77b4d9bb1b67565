# The Debian package: `cpack -G DEB` in the release build folder gives
# vistamat_<version>_amd64.deb with the launcher, the program, the desktop entry and the
# icons under /usr. The libraries it needs come from dpkg-shlibdeps (package dpkg-dev).
set(CPACK_PACKAGE_NAME vistamat)
set(CPACK_PACKAGE_VENDOR "AV Holvaro")
set(CPACK_PACKAGE_CONTACT "AV Holvaro <vistamat@avholvaro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for slide projection")
set(CPACK_PACKAGE_DESCRIPTION
    "Vistamat computes the lens focal length, the projection distance or the image width\n\
from the other two, for a given slide mount and projection screen, and draws the\n\
projected picture to scale on the screen. The program speaks Dutch.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Dutch texts and the dialog fonts (Liberation Sans, and its narrow face from the
# older package); Wayland sessions get a native window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, fonts-liberation, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
