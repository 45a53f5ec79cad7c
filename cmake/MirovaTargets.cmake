# mirova_add_library(<name> [STATIC] [DEPS <targets>...])
# One library per source area, static (shared in the sanitizer build): every .cpp/.h of the
# calling folder (and of the sub-folders given with SUBDIRS) goes in; an area of headers
# only makes an interface library. Includes are relative to src/. STATIC keeps it static in
# every build (a library of hidden symbols that shared libraries take in).
function(mirova_add_library name)
  cmake_parse_arguments(ARG "STATIC" "" "DEPS;SUBDIRS" ${ARGN})
  set(globs "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(sub IN LISTS ARG_SUBDIRS)
    list(APPEND globs "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h")
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  # An area of headers only is an interface library: it still names what it depends on.
  list(FILTER globs INCLUDE REGEX "\\.cpp$")
  file(GLOB compiled CONFIGURE_DEPENDS ${globs})
  if(compiled)
    set(scope PUBLIC)
    set(type ${MIROVA_AREA_LIBRARY_TYPE})
    if(ARG_STATIC)
      set(type STATIC)
    endif()
    add_library(${name} ${type} ${sources})
  else()
    set(scope INTERFACE)
    add_library(${name} INTERFACE ${sources})
  endif()
  target_include_directories(${name} ${scope} "${PROJECT_SOURCE_DIR}/src")
  if(ARG_DEPS)
    target_link_libraries(${name} ${scope} ${ARG_DEPS})
  endif()
endfunction()

# The larger area libraries parse the model document's and Qt's headers once, in a
# precompiled header of their own (its compile flags are the library's). The headers are
# named as <area/header.h>, found through the include folders, so that the generated header
# is the same wherever the tree is cloned and the compiler cache still finds it.
option(MIROVA_LIBRARY_PCH "Precompile the headers most sources of the larger area libraries include" ON)
set(MIROVA_PCH_QT_WIDGETS <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLayout> <QtWidgets/QPushButton>
    <QtWidgets/QLabel> <QtGui/QImage> <QtGui/QPainter> <QtCore/QVariant> <QtCore/QMap>)
function(mirova_library_pch name)
  if(MIROVA_LIBRARY_PCH)
    target_precompile_headers(${name} PRIVATE ${ARGN})
  endif()
endfunction()

# The widget areas are compiled with the same flags and Qt modules as components/widgets,
# so they take one precompiled header (mirova_components_pch) instead of building one each. A shared library gets
# a definition of its own, so in that build the larger areas (OWN_WHEN_SHARED) build their
# own header and the others none.
function(mirova_library_pch_of_widgets name)
  cmake_parse_arguments(ARG "OWN_WHEN_SHARED" "" "" ${ARGN})
  if(NOT MIROVA_LIBRARY_PCH)
    return()
  endif()
  if(MIROVA_AREA_LIBRARY_TYPE STREQUAL "STATIC")
    target_precompile_headers(${name} REUSE_FROM mirova_components_pch)
  elseif(ARG_OWN_WHEN_SHARED)
    target_precompile_headers(${name} PRIVATE ${MIROVA_PCH_QT_WIDGETS} <geometry/geometry.h>)
  endif()
endfunction()

# mirova_add_resources(<target> <qrc>... [DEPENDS <targets>...]): the Qt resources of
# <target> compiled in an object library of their own (<target>_resources), whose objects
# <target> takes in. Resources are read by Q_INIT_RESOURCE(<name>) as before. A resource
# compiled by <target> itself would wait for every library <target> links to be built
# (CMake orders a target's generated sources after its dependencies), and every object of
# <target> and of what links it with it; on its own it waits only for the files it packs.
function(mirova_add_resources target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  add_library(${target}_resources OBJECT ${ARG_UNPARSED_ARGUMENTS})
  set_target_properties(${target}_resources PROPERTIES AUTOMOC OFF AUTORCC ON)
  target_link_libraries(${target}_resources PRIVATE Qt5::Core)
  if(ARG_DEPENDS)
    add_dependencies(${target}_resources ${ARG_DEPENDS})
  endif()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_resources>)
endfunction()
