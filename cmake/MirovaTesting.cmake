# Test helpers. Every test process runs through tests/support/isolate.sh, which
# gives it its own temporary HOME and working folder; tests labelled "gl" get an
# X server (xvfb-run) when none is there. A test program started by hand makes
# its own temporary HOME and working folder (tests/support/ownhome.cpp).

set(MIROVA_ISOLATE "${PROJECT_SOURCE_DIR}/tests/support/isolate.sh")

# mirova_add_gtest(<name> SOURCES <files>... LIBS <targets>... [GUI] [GL] [OWN_DISPLAY])
# GUI: the test main builds a QApplication instead of a QCoreApplication.
# GL: as GUI, and the test gets the CTest label "gl" and an X server.
# OWN_DISPLAY: with GL, each test gets an X server of its own even when one is
# there (tests that grab the screen).
function(mirova_add_gtest name)
  cmake_parse_arguments(ARG "GUI;GL;OWN_DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI OR ARG_GL)
    target_link_libraries(${name} PRIVATE mirova_gtest_main_gui)
  else()
    target_link_libraries(${name} PRIVATE mirova_gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock mirova_test_ownhome)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE MIROVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(labels unit)
  set(emulator "${MIROVA_ISOLATE}")
  if(ARG_GL)
    set(labels gl)
    list(APPEND emulator --gl)
    if(ARG_OWN_DISPLAY)
      list(APPEND emulator --own-display)
    endif()
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  # Listed when CTest runs, not after every link.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" TIMEOUT 300)
endfunction()

# mirova_add_qttest(<name> SOURCES <files>... LIBS <targets>... [GL])
function(mirova_add_qttest name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt5::Test Qt5::Widgets mirova_test_ownhome)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${name} PRIVATE MIROVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(labels widget)
  set(isolate "${MIROVA_ISOLATE}")
  if(ARG_GL)
    set(labels gl)
    list(APPEND isolate --gl)
  endif()
  add_test(NAME ${name} COMMAND ${isolate} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT 300)
endfunction()
