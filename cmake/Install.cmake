# Tillwright installed as a Linux desktop program (cmake --install) and packaged for Debian
# (cpack -G DEB). Every install rule of the project is here.
#
#   PREFIX/bin                                    tillwright, tillwright-cli, tillwright-ecr-emu
#   PREFIX/share/tillwright/DBF                   the template tables
#   PREFIX/share/applications/tillwright.desktop  the menu entry
#   PREFIX/share/icons/hicolor/*/apps             the icon, as SVG and PNG

include(GNUInstallDirs)

set(TILLWRIGHT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tillwright)

# An installed program finds its templates relative to its own folder, so that the package works
# wherever it is unpacked (dpkg -x into any folder) and whatever the prefix.
file(RELATIVE_PATH TILLWRIGHT_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/tillwright)
target_compile_definitions(tillwright_store PRIVATE TILLWRIGHT_DATA_FROM_PROGRAM="${TILLWRIGHT_DATA_FROM_PROGRAM}")

# The programs for the operator; the test, picture and template tools stay in the build tree.
foreach(program tillwright tillwright-cli tillwright-ecr-emu)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(DIRECTORY ${TILLWRIGHT_PROGRAM_DIR}/DBF/ DESTINATION ${TILLWRIGHT_INSTALL_DATADIR}/DBF
        FILES_MATCHING PATTERN "*.dbf")

set(TILLWRIGHT_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${TILLWRIGHT_PACKAGING_DIR}/tillwright.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TILLWRIGHT_PACKAGING_DIR}/tillwright.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# PNG sizes of the same drawing, for menus and docks that do not take SVG.
find_program(TILLWRIGHT_RSVG_CONVERT rsvg-convert)
if(TILLWRIGHT_RSVG_CONVERT)
  set(icon_pngs "")
  foreach(size 16 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/tillwright.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${TILLWRIGHT_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${TILLWRIGHT_PACKAGING_DIR}/tillwright.svg
      DEPENDS ${TILLWRIGHT_PACKAGING_DIR}/tillwright.svg
      COMMENT "Drawing the ${size}x${size} icon")
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tillwright_icons ALL DEPENDS ${icon_pngs})
else()
  message(STATUS "rsvg-convert not found (scripts/setup-deps installs it): the icon is installed as SVG only")
endif()

# The Debian package. Its dependencies come from the libraries the programs link (dpkg-shlibdeps);
# Qt's platform and print plugins ship in the same packages as libQt6Gui and libQt6PrintSupport.
set(TILLWRIGHT_PACKAGE_MAINTAINER "Tillwright maintainers <maintainers@tillwright.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tillwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Tillwright)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programs VELT-500 and VELT-600 cash registers over a serial line")
set(CPACK_PACKAGE_DESCRIPTION [[
Tillwright finds a VELT-500.xx or VELT-600.xx electronic cash register on a
serial port, identifies it, reads its goods, departments, parameters and tax
rates, receipt messages, cashiers and factory settings into dBase tables,
writes them back verifying every write, and saves and loads whole data sets
as folders of .dbf files. A command-line tool for scripts and a register
emulator for training and tests come with it.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TILLWRIGHT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
