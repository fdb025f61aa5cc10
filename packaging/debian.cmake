# SPDX-License-Identifier: MIT
# `make package`: a Debian package of the program with CPack, from the
# install rules of src/ and the files below: copyright, changelog, manual
# pages and AppStream metadata.
include(GNUInstallDirs)

set(VELMORA_MAINTAINER_ADDRESS "maintainers@velmora.example")
set(VELMORA_MAINTAINER "velmora maintainers <${VELMORA_MAINTAINER_ADDRESS}>")
# The component is named after the maintainers' domain, reversed.
set(VELMORA_APPSTREAM_ID "example.velmora.Velmora")
set(VELMORA_HOMEPAGE "https://velmora.example/")
set(VELMORA_SCREENSHOT_URL "${VELMORA_HOMEPAGE}docs/velmora-window.png")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaged_dir ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_dir}/copyright.in ${packaged_dir}/copyright @ONLY)
configure_file(${packaging_dir}/changelog.in ${packaged_dir}/changelog @ONLY)
configure_file(${packaging_dir}/velmora.metainfo.xml.in
    ${packaged_dir}/${VELMORA_APPSTREAM_ID}.metainfo.xml @ONLY)

# The changelog's newest entry is the release being built.
file(STRINGS ${packaged_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^velmora \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog.in starts with '${newest_entry}', "
                        "not the project's version ${PROJECT_VERSION}")
endif()

# So does the users' NEWS, and the manual page's header.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS news_releases REGEX "^velmora [0-9]" LIMIT_COUNT 1)
if(NOT news_releases MATCHES "^velmora ${PROJECT_VERSION} ")
    message(FATAL_ERROR "NEWS names '${news_releases}' first, not the project's version "
                        "${PROJECT_VERSION}")
endif()
# The manual page in English, and in Japanese below ja/, each installed in its
# language's directory of section 1.
set(manual_pages velmora.1 ja/velmora.1)
foreach(page IN LISTS manual_pages)
    file(STRINGS ${packaging_dir}/${page} manual_header REGEX "^\\.TH " ENCODING UTF-8)
    if(NOT manual_header MATCHES "\"velmora ${PROJECT_VERSION}\"")
        message(FATAL_ERROR "packaging/${page}'s header '${manual_header}' is not of version "
                            "${PROJECT_VERSION}")
    endif()
endforeach()
file(MAKE_DIRECTORY ${packaged_dir}/ja)

# Debian keeps the changelog and manual pages compressed, without a time stamp.
add_custom_command(OUTPUT ${packaged_dir}/changelog.gz ${packaged_dir}/velmora.1.gz
                          ${packaged_dir}/ja/velmora.1.gz
    COMMAND gzip -9n -c ${packaged_dir}/changelog > ${packaged_dir}/changelog.gz
    COMMAND gzip -9n -c ${packaging_dir}/velmora.1 > ${packaged_dir}/velmora.1.gz
    COMMAND gzip -9n -c ${packaging_dir}/ja/velmora.1 > ${packaged_dir}/ja/velmora.1.gz
    DEPENDS ${packaged_dir}/changelog ${packaging_dir}/velmora.1 ${packaging_dir}/ja/velmora.1
    VERBATIM)
# The packages of the installed faces, from the font table, which cpack adds
# to the dependencies.
add_custom_command(OUTPUT ${packaged_dir}/font_packages.txt
    COMMAND velmora-font-packages ${packaged_dir}/font_packages.txt
    DEPENDS velmora-font-packages
    VERBATIM)
add_custom_target(velmora_package_docs ALL
    DEPENDS ${packaged_dir}/changelog.gz ${packaged_dir}/velmora.1.gz
            ${packaged_dir}/ja/velmora.1.gz ${packaged_dir}/font_packages.txt)

install(FILES ${packaged_dir}/copyright ${packaged_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaged_dir}/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaged_dir}/ja/velmora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${packaged_dir}/${VELMORA_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "velmora maintainers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}: a ship propeller turning in three views")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${packaging_dir}/description.txt)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_STRIP_FILES ON)
# The exact Qt the private header of the Wayland flush was compiled against
# (Qt 6.4 has no public way to the wl_display), as the package of Qt's core
# library built against names it: Debian 12's provides qt6-base-abi, Debian
# 13's qt6-base-private-abi.
get_target_property(qt_core_library Qt6::Core LOCATION)
file(REAL_PATH "${qt_core_library}" qt_core_library)
execute_process(COMMAND dpkg-query --search "${qt_core_library}"
    OUTPUT_VARIABLE qt_core_owner OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
string(REGEX REPLACE ": [^:]*$" "" qt_core_package "${qt_core_owner}")
execute_process(COMMAND dpkg-query --show --showformat=\${Provides} "${qt_core_package}"
    OUTPUT_VARIABLE qt_provides ERROR_QUIET)
if(qt_provides MATCHES "qt6-base-private-abi \\(= [^)]+\\)")
    set(VELMORA_QT_ABI_DEPENDENCY "${CMAKE_MATCH_0}")
elseif(qt_provides MATCHES "qt6-base-abi \\(= [^)]+\\)")
    set(VELMORA_QT_ABI_DEPENDENCY "${CMAKE_MATCH_0}")
else()
    message(FATAL_ERROR "no Debian package of ${qt_core_library} provides Qt's ABI "
                        "(its package: '${qt_core_package}', which provides '${qt_provides}')")
endif()
# Beside the libraries found by dpkg-shlibdeps: that Qt, the X and Wayland
# platforms, and, added by font_dependencies.cmake from the font table, the
# faces the window's texts are drawn in that the program does not carry.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VELMORA_QT_ABI_DEPENDENCY}, qt6-qpa-plugins, qt6-wayland")
set(CPACK_VELMORA_FONT_PACKAGES ${packaged_dir}/font_packages.txt)
set(CPACK_PROJECT_CONFIG_FILE ${packaging_dir}/font_dependencies.cmake)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Packaging installs the program alone, not every test and benchmark first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
