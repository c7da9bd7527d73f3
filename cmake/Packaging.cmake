# The Debian package: `cpack -G DEB` from the build folder makes velar-vozud_<version>_<arch>.deb,
# installing under /usr what Install.cmake installs, plus the Debian documents and the AppStream
# metainfo. Library dependencies are worked out from the binaries (dpkg-shlibdeps); what the
# binaries load at run time without linking it (the Qt platform and image plugins, the fonts of
# the document) is named here, and xdg-open, through which Qt hands a PDF or a folder to the
# desktop: without it no document opens even with a viewer installed. Away from a desktop
# environment xdg-open learns a file's type from `file` (or a tool only recommended), so that too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velar-vozud)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR VELAR)
set(CPACK_PACKAGE_CONTACT "VELAR <assistenza@velar.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.velar.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, qt6-image-formats-plugins, fonts-liberation2, fonts-dejavu-core, xdg-utils, file")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evince | pdf-viewer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "security planning document (DPS) for a medical office")
set(CPACK_PACKAGE_DESCRIPTION "VELAR Vozud guides the person responsible for a small medical office through
a questionnaire, in Italian, on the protection of the patients' personal data,
and turns the answers into the office's security planning document (DPS) as
a PDF file, revised every year.")

# The Debian documents: the copyright, a changelog and a manual page compressed as Debian keeps them.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/velar-vozud)
set(VELAR_DOCUMENTI_GZ)
foreach(documento changelog velar-vozud.1)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${documento}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -n -9 -c ${CMAKE_SOURCE_DIR}/packaging/${documento} > ${gz}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${documento}
    VERBATIM)
  list(APPEND VELAR_DOCUMENTI_GZ ${gz})
endforeach()
add_custom_target(velar_documenti_debian ALL DEPENDS ${VELAR_DOCUMENTI_GZ})
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION share/doc/velar-vozud)
install(FILES ${CMAKE_BINARY_DIR}/packaging/velar-vozud.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/example.velar.Vozud.metainfo.xml DESTINATION share/metainfo)

include(CPack)
