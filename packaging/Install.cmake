# What `cmake --install` puts under a prefix, and the Debian package CPack makes of it. The executable finds
# its data in <prefix>/share/mossaria from where it runs, so any prefix works (engine/core/AssetPaths.cpp).
include(GNUInstallDirs)
set(_pkg ${CMAKE_CURRENT_LIST_DIR})
set(_share ${CMAKE_INSTALL_DATADIR}/mossaria)

install(TARGETS mossaria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MOSSARIA_ASSETS_DIR}/ DESTINATION ${_share}/assets PATTERN "README.md" EXCLUDE)
# The generated sounds and voices; the build's stamps and scratch files stay behind.
install(DIRECTORY ${MOSSARIA_GENERATED_DIR}/audio DESTINATION ${_share}/generated
        PATTERN "*.stamp" EXCLUDE PATTERN "*.txt" EXCLUDE PATTERN "*.tmp" EXCLUDE)

install(FILES ${_pkg}/com.quillfin.mossaria.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What a Debian package must carry beside the program: its copyright and its changelog (compressed, no timestamp).
set(_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${_changelog}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                   COMMAND gzip -9nc ${_pkg}/changelog.Debian > ${_changelog}
                   DEPENDS ${_pkg}/changelog.Debian VERBATIM)
add_custom_target(mossaria_changelog ALL DEPENDS ${_changelog})
install(FILES ${_pkg}/copyright ${_changelog} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mossaria)
install(FILES ${_pkg}/com.quillfin.mossaria.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The axolotl as the application's icon: the SVG itself, and PNGs rendered from it at build time.
set(_icon_svg ${MOSSARIA_ASSETS_DIR}/sprites/axolotl/axolotl.svg)
install(FILES ${_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME com.quillfin.mossaria.svg)
find_program(MOSSARIA_RSVG_CONVERT rsvg-convert)
if(MOSSARIA_RSVG_CONVERT)
  set(_icon_pngs)
  foreach(size 48 64 128 256 512)
    set(_png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/com.quillfin.mossaria.png)
    add_custom_command(OUTPUT ${_png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                       COMMAND ${MOSSARIA_RSVG_CONVERT} -w ${size} -h ${size} -o ${_png} ${_icon_svg}
                       DEPENDS ${_icon_svg} VERBATIM)
    list(APPEND _icon_pngs ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(mossaria_icons ALL DEPENDS ${_icon_pngs})
else()
  message(STATUS "rsvg-convert not found: the installed icon is the SVG only")
endif()

# cpack -G DEB in the build folder: mossaria_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME mossaria)
set(CPACK_PACKAGE_VENDOR "Quillfin")
set(CPACK_PACKAGE_CONTACT "Quillfin <mossaria@quillfin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "under-sea games for children of two to six")
set(CPACK_PACKAGE_DESCRIPTION
    "Ninety short spoken games under the sea for children of two to six:\n shapes, colours, cards, counting, letters, puzzles, connect-the-dots,\n colouring, a shell piano, races and bubbles, with an axolotl who cheers\n every win.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY mossaria)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Its program is in bin, not games (the same layout as any prefix): the archive's section for learning fits.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillfin.example/mossaria")
# The shared libraries it links come from dpkg-shlibdeps; the font it draws with is a package of its own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa")
set(CPACK_STRIP_FILES ON)
include(CPack)

if(MOSSARIA_TESTS)
  find_package(Python3 COMPONENTS Interpreter REQUIRED)
  add_test(NAME install_prefix COMMAND ${Python3_EXECUTABLE} ${_pkg}/tests/installed_prefix.py ${CMAKE_BINARY_DIR})
  # It installs the built tree: everything, icons included, must be built first (ctest runs after the build).
endif()
