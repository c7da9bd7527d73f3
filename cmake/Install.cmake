# Installed layout: the program (the one started, and its command line, the command line's
# image readers and window beside it)
# and the scanner it starts in lib/velar-vozud/, its application
# files (architecture-independent) in share/velar-vozud/, copied to the user's data folder on
# first start, a bin/ link to start it, and the desktop entry.
set(VELAR_INSTALL_APP_DIR lib/velar-vozud)
set(VELAR_INSTALL_DATA_DIR share/velar-vozud)

install(TARGETS velar-vozud velar-vozud-riga velar-vozud-finestra RUNTIME DESTINATION ${VELAR_INSTALL_APP_DIR})
# The image readers the command line loads beside itself.
install(TARGETS velar-vozud-immagini LIBRARY DESTINATION ${VELAR_INSTALL_APP_DIR})
# The inventory scanner the program starts beside itself.
install(TARGETS velar-infoscan RUNTIME DESTINATION ${VELAR_INSTALL_APP_DIR})

# The questionnaire as built, never the copy in build/app/ that may hold a developer's answers.
install(FILES ${CMAKE_BINARY_DIR}/Q.LYT.fresh DESTINATION ${VELAR_INSTALL_DATA_DIR} RENAME Q.LYT)

# Texts, the legislation summary, images and grid layouts; documents made by a test run stay out.
install(DIRECTORY ${VELAR_APP_DIR}/ DESTINATION ${VELAR_INSTALL_DATA_DIR}
  FILES_MATCHING
    PATTERN "*.lyt" PATTERN "*.pdf" PATTERN "*.gif" PATTERN "*.png" PATTERN "*.jpg" PATTERN "*.jpeg"
    PATTERN "*.json" PATTERN "*.ini"
    PATTERN "VELAR_*" EXCLUDE PATTERN "INFOSCAN.INI" EXCLUDE)

# bin/velar-vozud -> ../lib/velar-vozud/velar-vozud: the program resolves its own path through
# the link, so it still finds its files.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(REMOVE \"\${bin}/velar-vozud\")
  file(CREATE_LINK \"../${VELAR_INSTALL_APP_DIR}/velar-vozud\" \"\${bin}/velar-vozud\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/velar-vozud -> ../${VELAR_INSTALL_APP_DIR}/velar-vozud\")
")

install(FILES ${CMAKE_SOURCE_DIR}/packaging/velar-vozud.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icona.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME velar-vozud.svg)
