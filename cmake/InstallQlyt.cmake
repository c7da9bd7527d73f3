# Puts the fresh Q.LYT into the application folder, unless the one there holds answers:
# a user's answers are data to protect. To start again, delete build/app/Q.LYT and build.
if(EXISTS "${TARGET}")
  file(SHA256 "${TARGET}" have)
  file(SHA256 "${FRESH}" fresh)
  if(have STREQUAL fresh)
    return()
  endif()
  execute_process(COMMAND ${SQLITE3} -readonly "${TARGET}"
    "SELECT (SELECT COUNT(*) FROM DOMANDE WHERE DOMANDA_SELEZIONATA <> 0) + (SELECT COUNT(*) FROM RISPOSTE WHERE RISPOSTA_SELEZIONATA <> 0 OR COALESCE(TESTO_RISPOSTA, '') <> '');"
    RESULT_VARIABLE rc OUTPUT_VARIABLE answers ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT answers STREQUAL "0")
    message(STATUS "Q.LYT in ${TARGET} holds answers (or cannot be read): kept. Delete it and build again to start afresh.")
    return()
  endif()
endif()
file(COPY_FILE "${FRESH}" "${TARGET}.tmp")
file(RENAME "${TARGET}.tmp" "${TARGET}")
