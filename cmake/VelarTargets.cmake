# Where each src/ folder is seen from: build/include/<folder>/<folder> links to src/<folder>,
# so that code includes "data/Recordset.h" and a library sees the folders of what it links
# and no other: an include of a library it does not link fails to compile.
set(VELAR_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)

function(velar_include_root folder out)
  set(root ${VELAR_INCLUDE_ROOT}/${folder})
  if(NOT IS_SYMLINK ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# velar_library(NAME SOURCES ... LIBS ... [PRIVATE_LIBS ...])
# One library per src/ folder (a folder with widgets has a second, *_ui, library); its
# users see its folder only. PRIVATE_LIBS are what the folder wraps (SQLite, libharu):
# its users see only its own headers. A library that links Qt Widgets is a window
# library: an engines-only build (VELAR_ENGINES_ONLY) leaves it out.
function(velar_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  if("Qt6::Widgets" IN_LIST ARG_LIBS)
    set_property(GLOBAL APPEND PROPERTY VELAR_UI_LIBRARIES ${name})
    if(VELAR_ENGINES_ONLY)
      return()
    endif()
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  velar_include_root(${folder} root)
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# velar_add_test(NAME SOURCES ... LIBS ... [LABELS ...])
# One test executable per file of behaviour, registered with CTest; GUI tests
# run on the offscreen platform with a fixed locale. A test that links a window
# library or Qt Widgets is a window test: an engines-only build leaves it out, and
# every other test there builds without Qt Widgets.
function(velar_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  get_property(ui_libraries GLOBAL PROPERTY VELAR_UI_LIBRARIES)
  set(support velar_testsupport)
  foreach(lib ${ARG_LIBS})
    if(lib IN_LIST ui_libraries OR lib STREQUAL "Qt6::Widgets")
      if(VELAR_ENGINES_ONLY)
        return()
      endif()
      set(support velar_testsupport_ui)
    endif()
  endforeach()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBS} GTest::gtest velar_testmain)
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
