# Test helpers. Every test process runs through tests/support/isolate.sh, which
# gives it its own temporary HOME and working folder; tests labelled "gl" get an
# X server (xvfb-run) when none is there. A test program started by hand makes
# its own temporary HOME and working folder (tests/support/ownhome.cpp).

set(MIROVA_ISOLATE "${PROJECT_SOURCE_DIR}/tests/support/isolate.sh")

# The GoogleTest cases of one test folder are linked into a few programs: one per kind
# (plain, GUI, GL). CTest still runs every case in a process of its own, so what a
# case leaves behind (HOME, settings, the application object) never reaches another;
# the programs are only fewer to link and to list.
option(MIROVA_GROUP_TESTS "Link the GoogleTest cases of each test folder into one program per kind" ON)
# The GoogleTest, Qt and model document headers, parsed once for every test source.
option(MIROVA_TEST_PCH "Precompile the headers most test sources include" ON)
# The tests' own code (not the libraries they test) is compiled at -Og outside Debug
# builds: it mostly calls into the libraries; -O3 took a third of its compile time more
# than -O1, and -O1 a fifth more than -Og.
set(MIROVA_TEST_OPTIMIZE $<$<NOT:$<CONFIG:Debug>>:-Og>)

if(MIROVA_TEST_PCH)
  # The donor of the one precompiled header every test object reuses. Its flags are the
  # test objects' flags: position-independent code (Qt asks for -fPIC), the project's
  # include folders and the definitions of the Qt modules and GoogleTest.
  add_library(mirova_test_pch OBJECT "${PROJECT_SOURCE_DIR}/tests/support/pch.cpp")
  set_target_properties(mirova_test_pch PROPERTIES AUTOMOC OFF)
  target_compile_options(mirova_test_pch PRIVATE ${MIROVA_TEST_OPTIMIZE})
  target_link_libraries(mirova_test_pch PRIVATE Qt5::Widgets GTest::gmock)
  target_include_directories(mirova_test_pch PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests"
    $<TARGET_PROPERTY:mirova_geometry,INTERFACE_INCLUDE_DIRECTORIES>)
  # The headers most test sources include, not Qt's whole modules: a test object loads all
  # of the precompiled header, and the modules' one took a second per object to load.
  # Named through the include folders, so that the generated header is the same wherever
  # the tree is cloned.
  target_precompile_headers(mirova_test_pch PRIVATE
    <gtest/gtest.h>
    <QtCore/QString> <QtCore/QVariant> <QtCore/QMap> <QtCore/QFile> <QtCore/QDir> <QtCore/QTemporaryDir>
    <QtCore/QTimer> <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLayout>
    <QtWidgets/QPushButton> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QAction>
    <QtWidgets/QCheckBox> <QtGui/QImage> <QtGui/QPainter>
    <geometry/geometry.h>)
endif()

# The time limit of a test labelled gl: room for three tries (isolate.sh,
# MIROVA_GL_TRIES) of the others' five minutes.
set(MIROVA_GL_TIMEOUT 900)

# CTest starts the cases of a parallel run in the order of their times in the build
# folder's record of earlier runs, longest first; a new build folder has none, and the
# longest window walks would start last and the run end waiting for them alone. So a
# new build folder gets the times of the cases over a second of one whole run with
# three jobs (tests/support/testcosts.txt, in CTest's own format: name, runs, seconds),
# which CTest then keeps up to date with each run's own. A case missing from it counts
# as the quickest and starts among the last: a new case of some seconds goes into it.
set(MIROVA_TEST_COSTS "${PROJECT_BINARY_DIR}/Testing/Temporary/CTestCostData.txt")
if(NOT EXISTS "${MIROVA_TEST_COSTS}")
  configure_file("${PROJECT_SOURCE_DIR}/tests/support/testcosts.txt" "${MIROVA_TEST_COSTS}" COPYONLY)
endif()

# The compile settings of a test's own objects. With the precompiled header they all
# see Qt's widget definitions (QT_WIDGETS_LIB and those below), as the header was made.
function(_mirova_test_objects target)
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tests")
  target_compile_options(${target} PRIVATE ${MIROVA_TEST_OPTIMIZE})
  if(MIROVA_TEST_PCH)
    target_link_libraries(${target} PRIVATE Qt5::Widgets GTest::gmock)
    target_precompile_headers(${target} REUSE_FROM mirova_test_pch)
  endif()
endfunction()

# The CTest side of a GoogleTest program: the isolation wrapper, the label and the
# discovery of its cases.
function(_mirova_test_program target kind own_display)
  set(labels unit)
  set(emulator "${MIROVA_ISOLATE}")
  if(kind STREQUAL "gl")
    set(labels gl)
    list(APPEND emulator --gl)
    if(own_display)
      list(APPEND emulator --own-display)
    endif()
  endif()
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  set(timeout 300)
  if(kind STREQUAL "gl")
    set(timeout ${MIROVA_GL_TIMEOUT})
  endif()
  # Listed when CTest runs, not after every link. The order of a parallel run comes
  # from the cases' recorded times (see MIROVA_TEST_COSTS above).
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${labels}" TIMEOUT ${timeout})
endfunction()

# mirova_add_gtest(<name> SOURCES <files>... LIBS <targets>... [GUI] [GL] [OWN_DISPLAY] [OWN_PROGRAM])
# GUI: the test main builds a QApplication instead of a QCoreApplication.
# GL: as GUI, and the test gets the CTest label "gl" and an X server.
# OWN_DISPLAY: with GL, each test gets an X server of its own even when one is
# there (tests that grab the screen).
# OWN_PROGRAM: <name> is a program of its own (for a $<TARGET_FILE:<name>> or
# link properties of its own).
# Otherwise <name> is an object library of the folder's program of its kind
# (test_<folder>, test_<folder>_gui, test_<folder>_gl); with MIROVA_GROUP_OWN_DISPLAY
# set in the folder before its first test, each case of its GL program gets an X
# server of its own as with OWN_DISPLAY; compile settings given
# to <name> after the call apply to its sources. A program that replaces the global
# operator new itself (tests/support/allocationhook.h) stays a program of its own; the
# record of tests/support/largestallocation.h is linked into the program that needs it.
function(mirova_add_gtest name)
  cmake_parse_arguments(ARG "GUI;GL;OWN_DISPLAY;OWN_PROGRAM" "" "SOURCES;LIBS" ${ARGN})
  set(kind plain)
  if(ARG_GL)
    set(kind gl)
  elseif(ARG_GUI)
    set(kind gui)
  endif()

  set(own ${ARG_OWN_PROGRAM})
  if(NOT MIROVA_GROUP_TESTS OR ARG_OWN_DISPLAY)
    set(own ON)
  endif()
  set(sources "")
  set(uses_moc OFF)
  set(records_allocations OFF)
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(src "${src}" ABSOLUTE)
    list(APPEND sources "${src}")
    file(STRINGS "${src}" hooks REGEX "operator new|allocationhook\\.h")
    if(hooks)
      set(own ON)
    endif()
    file(STRINGS "${src}" largest REGEX "largestallocation\\.h")
    if(largest)
      set(records_allocations ON)
    endif()
    file(STRINGS "${src}" qobjects REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|\\.moc\"|moc_")
    if(qobjects)
      set(uses_moc ON)
    endif()
  endforeach()

  if(own)
    add_executable(${name} ${sources})
    if(kind STREQUAL "plain")
      target_link_libraries(${name} PRIVATE mirova_gtest_main)
    else()
      target_link_libraries(${name} PRIVATE mirova_gtest_main_gui)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock mirova_test_ownhome mirova_test_sourcedir)
    if(records_allocations)
      target_link_libraries(${name} PRIVATE mirova_test_largestallocation)
    endif()
    _mirova_test_objects(${name})
    _mirova_test_program(${name} ${kind} "${ARG_OWN_DISPLAY}")
    return()
  endif()

  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "_" folder "${folder}")
  if(kind STREQUAL "plain")
    set(program test_${folder})
  else()
    set(program test_${folder}_${kind})
  endif()
  if(NOT TARGET ${program})
    # The test main, compiled once for all the programs of its kind.
    add_executable(${program})
    if(kind STREQUAL "plain")
      target_link_libraries(${program} PRIVATE mirova_gtest_main)
    else()
      target_link_libraries(${program} PRIVATE mirova_gtest_main_gui Qt5::Widgets)
    endif()
    target_link_libraries(${program} PRIVATE GTest::gtest GTest::gmock Qt5::Core mirova_test_ownhome mirova_test_sourcedir)
    set_target_properties(${program} PROPERTIES AUTOMOC OFF)
    _mirova_test_objects(${program})
    _mirova_test_program(${program} ${kind} "${MIROVA_GROUP_OWN_DISPLAY}")
  endif()

  # A source that two cases of one program share (a fixture's .cpp) is compiled once.
  get_property(taken GLOBAL PROPERTY MIROVA_TEST_SOURCES_${program})
  set(own_sources "")
  foreach(src IN LISTS sources)
    if(NOT src IN_LIST taken)
      list(APPEND own_sources "${src}")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY MIROVA_TEST_SOURCES_${program} ${own_sources})

  add_library(${name} OBJECT ${own_sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ${uses_moc})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  _mirova_test_objects(${name})
  target_link_libraries(${program} PRIVATE ${name})
  # The largest-request record, once per program (it then records for all its cases).
  get_target_property(recording ${program} MIROVA_RECORDS_ALLOCATIONS)
  if(records_allocations AND NOT recording)
    set_target_properties(${program} PROPERTIES MIROVA_RECORDS_ALLOCATIONS ON)
    target_link_libraries(${program} PRIVATE mirova_test_largestallocation)
  endif()
endfunction()

# mirova_add_qttest(<name> SOURCES <files>... LIBS <targets>... [GL])
function(mirova_add_qttest name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt5::Test Qt5::Widgets mirova_test_ownhome mirova_test_sourcedir)
  _mirova_test_objects(${name})
  set(labels widget)
  set(isolate "${MIROVA_ISOLATE}")
  set(timeout 300)
  if(ARG_GL)
    set(labels gl)
    list(APPEND isolate --gl)
    set(timeout ${MIROVA_GL_TIMEOUT})
  endif()
  add_test(NAME ${name} COMMAND ${isolate} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${timeout})
endfunction()
