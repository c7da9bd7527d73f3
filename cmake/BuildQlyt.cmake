# Builds a fresh Q.LYT from the SQL files (in name order) into OUT, atomically.
set(tmp "${OUT}.tmp")
file(REMOVE "${tmp}")
foreach(sql ${SQL})
  execute_process(COMMAND ${SQLITE3} -bail "${tmp}" ".read ${sql}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    file(REMOVE "${tmp}")
    message(FATAL_ERROR "Q.LYT: ${sql} failed: ${err}")
  endif()
endforeach()
file(RENAME "${tmp}" "${OUT}")
