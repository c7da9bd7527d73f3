# velar_library(NAME SOURCES ... LIBS ... [PRIVATE_LIBS ...])
# One library per src/ folder; the folder itself is the include root so that
# code includes "data/Recordset.h". PRIVATE_LIBS are what the folder wraps
# (SQLite, libharu): its users see only its own headers.
function(velar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# velar_add_test(NAME SOURCES ... LIBS ... [LABELS ...])
# One test executable per file of behaviour, registered with CTest; GUI tests
# run on the offscreen platform with a fixed locale.
function(velar_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velar_testsupport ${ARG_LIBS} GTest::gtest velar_testmain)
  # Tables of cases name only the fields that matter to each row.
  target_compile_options(${name} PRIVATE -Wno-missing-field-initializers)
  add_test(NAME ${name} COMMAND ${name})
  # A home of its own: tests run side by side never share a settings store or a data folder.
  set(casa ${CMAKE_CURRENT_BINARY_DIR}/${name}.home)
  file(MAKE_DIRECTORY ${casa})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;HOME=${casa};XDG_CONFIG_HOME=${casa}/.config;XDG_DATA_HOME=${casa}/.local/share;XDG_CACHE_HOME=${casa}/.cache;VELAR_SOURCE_DIR=${CMAKE_SOURCE_DIR};VELAR_APP_DIR=${VELAR_APP_DIR};VELAR_BINARY_DIR=${CMAKE_BINARY_DIR}"
    TIMEOUT 300)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
