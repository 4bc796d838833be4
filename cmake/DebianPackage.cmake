# `cpack -G DEB`: a Debian package of the installed program. The Qt libraries it
# needs are read off the binary by dpkg-shlibdeps; what the binary loads only at
# run time is named here.
include_guard(GLOBAL)

set(ZANDREL_PACKAGE_MAINTAINER "${ZANDREL_DEVELOPER_NAME} <packages@zandrel.example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zandrel")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${ZANDREL_DEVELOPER_NAME}")
set(CPACK_PACKAGE_CONTACT "${ZANDREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZANDREL_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "solitaire played with poker hands\n"
    "Fifty-six cards, a full deck and four jokers, are dealt face up in eight\n"
    "columns of seven. Mark up to five touching cards and play them: a poker\n"
    "hand leaves the board and scores. Win back the entry fee of every deal\n"
    "before the board runs out of plays. Several players, a top ten, hints,\n"
    "undo, and play by mouse or keyboard.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font every window and card face is drawn in, the sound server's library and
# the database driver of the players' history, which the game opens while it runs,
# out of sight of the scan of linked libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libpulse0, libqt6sql6-sqlite")
# Qt's own translations, for the buttons of the message boxes in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
