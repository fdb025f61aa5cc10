# SPDX-License-Identifier: MIT
# Read by cpack: the packages of the faces the window's texts are drawn in,
# as the font table names them, added to the package's dependencies.
if(NOT EXISTS "${CPACK_VELMORA_FONT_PACKAGES}")
    message(FATAL_ERROR "${CPACK_VELMORA_FONT_PACKAGES} is missing: build the tree before packing")
endif()
file(STRINGS "${CPACK_VELMORA_FONT_PACKAGES}" font_packages LIMIT_COUNT 1)
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${font_packages}")
