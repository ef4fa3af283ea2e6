# hs_add_folder(NAME [DEPENDS libs...] [SCREENS units...] [SCREEN_LIBS libs...]
#               [LIBS extra...])
#
# Every unit of a folder (a .h/.cpp pair named as the unit, or a header alone)
# goes into the folder's headless library hs_<NAME>, which links DEPENDS and
# LIBS; the units named under SCREENS (those that use widgets) go into the
# screens library hs_<NAME>_ui, which links the headless library, the
# platform widgets (hs_platform_ui) and SCREEN_LIBS. So a folder holds one
# layer and its screens: a headless library never reaches Qt Widgets (see
# hs_check_includes).
#
# Each library keeps the files of its units in HS_UNIT_FILES (sources and
# headers) for the include check; HS_HEADLESS marks the headless one.
function(hs_add_folder NAME)
  cmake_parse_arguments(A "" "" "DEPENDS;SCREENS;SCREEN_LIBS;LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.inc)
  set(screen_srcs)
  set(screen_headers)
  foreach(u IN LISTS A_SCREENS)
    foreach(f ${dir}/${u}.cpp ${dir}/${u}.h)
      if(f IN_LIST srcs)
        list(REMOVE_ITEM srcs ${f})
        list(APPEND screen_srcs ${f})
      elseif(f IN_LIST headers)
        list(REMOVE_ITEM headers ${f})
        list(APPEND screen_headers ${f})
      endif()
    endforeach()
  endforeach()
  set(unit_files ${srcs} ${headers})
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(hs_${NAME} ${HS_LIB_KIND} ${srcs})
  target_include_directories(hs_${NAME} PUBLIC ${PROJECT_SOURCE_DIR} ${dir})
  target_link_libraries(hs_${NAME} PUBLIC ${A_DEPENDS} ${A_LIBS})
  set_target_properties(hs_${NAME} PROPERTIES HS_HEADLESS ON HS_UNIT_FILES "${unit_files}")
  if(A_SCREENS)
    set(unit_files ${screen_srcs} ${screen_headers})
    if(NOT screen_srcs)
      set(screen_srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    # The platform widgets are the screens library of platform/ itself.
    set(widgets hs_platform_ui)
    if(NAME STREQUAL "platform")
      set(widgets)
    endif()
    add_library(hs_${NAME}_ui ${HS_LIB_KIND} ${screen_srcs})
    set_target_properties(hs_${NAME}_ui PROPERTIES AUTOMOC ON HS_UNIT_FILES "${unit_files}")
    target_link_libraries(hs_${NAME}_ui PUBLIC hs_${NAME} ${widgets} ${A_SCREEN_LIBS} Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()

# hs_project_libraries(OUT): the project's libraries, hs_* library targets of
# any folder of the project.
function(hs_project_libraries OUT)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(todo ${PROJECT_SOURCE_DIR})
  while(todo)
    list(POP_FRONT todo d)
    get_property(subs DIRECTORY ${d} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subs})
    list(APPEND todo ${subs})
  endwhile()
  set(libs)
  foreach(d IN LISTS dirs)
    get_property(ts DIRECTORY ${d} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS ts)
      if(t MATCHES "^hs_")
        get_target_property(type ${t} TYPE)
        if(type MATCHES "LIBRARY")
          list(APPEND libs ${t})
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES libs)
  set(${OUT} ${libs} PARENT_SCOPE)
endfunction()

# hs_check_acyclic(): stops the configuration when the project's libraries
# (hs_* in any folder of the project) link in a circle, naming the circle. A
# library's links are its LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES that are
# hs_* targets.
function(hs_check_acyclic)
  hs_project_libraries(libs)
  # Depth-first search with a path: a target met again on its own path closes a circle.
  foreach(start IN LISTS libs)
    set(stack "${start}")
    set(paths "${start}")
    while(stack)
      list(POP_BACK stack node)
      list(POP_BACK paths path)
      get_target_property(a ${node} LINK_LIBRARIES)
      get_target_property(b ${node} INTERFACE_LINK_LIBRARIES)
      foreach(dep IN LISTS a b)
        if(dep STREQUAL start)
          message(FATAL_ERROR "hs libraries link in a circle: ${path}->${dep}")
        endif()
        if(TARGET ${dep} AND dep MATCHES "^hs_" AND NOT "${path}" MATCHES "(^|->)${dep}(->|$)")
          list(APPEND stack ${dep})
          list(APPEND paths "${path}->${dep}")
        endif()
      endforeach()
    endwhile()
  endforeach()
endfunction()


# hs_link_closure(LIB OUT_LIBS OUT_OTHERS): the hs_* libraries LIB links,
# directly or through others (LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES), in
# OUT_LIBS; every other item those links name (Qt6::Widgets, ...) in OUT_OTHERS.
function(hs_link_closure LIB OUT_LIBS OUT_OTHERS)
  set(seen)
  set(others)
  set(todo ${LIB})
  while(todo)
    list(POP_FRONT todo node)
    get_target_property(a ${node} LINK_LIBRARIES)
    get_target_property(b ${node} INTERFACE_LINK_LIBRARIES)
    foreach(dep IN LISTS a b)
      if(TARGET ${dep} AND dep MATCHES "^hs_")
        if(NOT dep IN_LIST seen)
          list(APPEND seen ${dep})
          list(APPEND todo ${dep})
        endif()
      elseif(dep)
        list(APPEND others ${dep})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES others)
  set(${OUT_LIBS} ${seen} PARENT_SCOPE)
  set(${OUT_OTHERS} ${others} PARENT_SCOPE)
endfunction()

# hs_check_includes(): stops the configuration when a library's files include
# past its links, naming every such file and line:
# - a library's files (its units' sources and headers) include project
#   headers only of the library itself or of a library it links, directly or
#   transitively. A header belongs to the library of its unit (HS_UNIT_FILES
#   of hs_add_folder; for the other libraries, their sources and the headers
#   beside them). An include is found beside the including file first, then
#   under the project's top folder, as the compiler looks; a header of no
#   library (a test helper, a system header) is not judged.
# - a headless library (HS_HEADLESS: the hs_<folder> of hs_add_folder, the
#   server's) includes no header of Qt Widgets or Qt PrintSupport (<QWidget>,
#   <QDialog>, <QPrinter>, <QtWidgets/...> ...), and links neither those
#   modules nor any library that is not headless.
function(hs_check_includes)
  # The headers of the widget modules: the files of their include folders
  # that Qt Gui and Qt Core do not ship as well (qaction.h stands in both).
  set(module_dirs)
  foreach(m Core Gui Widgets PrintSupport)
    get_target_property(incs Qt6::${m} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(i IN LISTS incs)
      if(i MATCHES "/Qt${m}$")
        set(dir_${m} ${i})
      endif()
    endforeach()
    if(NOT dir_${m})
      message(FATAL_ERROR "hs_check_includes: no include folder of Qt6::${m}")
    endif()
  endforeach()
  foreach(m Widgets PrintSupport)
    file(GLOB names RELATIVE ${dir_${m}} ${dir_${m}}/*)
    foreach(n IN LISTS names)
      if(NOT EXISTS ${dir_Gui}/${n} AND NOT EXISTS ${dir_Core}/${n})
        set(widget_header_${n} ON)
      endif()
    endforeach()
  endforeach()

  # Which library each file belongs to, and the files each library is judged by.
  hs_project_libraries(libs)
  foreach(lib IN LISTS libs)
    get_target_property(files ${lib} HS_UNIT_FILES)
    if(NOT files)
      get_target_property(srcs ${lib} SOURCES)
      get_target_property(src_dir ${lib} SOURCE_DIR)
      set(files)
      foreach(f IN LISTS srcs)
        cmake_path(ABSOLUTE_PATH f BASE_DIRECTORY ${src_dir} NORMALIZE)
        if(f MATCHES "\\.(c|cpp)$")
          list(APPEND files ${f})
          string(REGEX REPLACE "\\.(c|cpp)$" ".h" h ${f})
          if(EXISTS ${h})
            list(APPEND files ${h})
          endif()
        endif()
      endforeach()
    endif()
    list(REMOVE_ITEM files ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
    set(files_${lib} ${files})
    foreach(f IN LISTS files)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${f})
      set(owner_${rel} ${lib})
    endforeach()
  endforeach()

  set(errors)
  foreach(lib IN LISTS libs)
    hs_link_closure(${lib} linked others)
    get_target_property(headless ${lib} HS_HEADLESS)
    if(headless)
      foreach(dep IN LISTS linked)
        get_target_property(dep_headless ${dep} HS_HEADLESS)
        if(NOT dep_headless)
          list(APPEND errors "${lib} is headless but links ${dep}")
        endif()
      endforeach()
      foreach(dep IN LISTS others)
        if(dep MATCHES "^Qt6::(Widgets|PrintSupport)$")
          list(APPEND errors "${lib} is headless but links ${dep}")
        endif()
      endforeach()
    endif()
    foreach(f IN LISTS files_${lib})
      file(STRINGS ${f} incs REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      get_filename_component(f_dir ${f} DIRECTORY)
      file(RELATIVE_PATH f_rel ${PROJECT_SOURCE_DIR} ${f})
      foreach(inc IN LISTS incs)
        if(NOT inc MATCHES "include[ \t]*([<\"])([^>\"]+)")
          continue()
        endif()
        set(quote "${CMAKE_MATCH_1}")
        set(name "${CMAKE_MATCH_2}")
        set(why)
        if(quote STREQUAL "<")
          if(headless AND (name MATCHES "^Qt(Widgets|PrintSupport)(/|$)"
                           OR (NOT name MATCHES "/" AND widget_header_${name})))
            set(why "a widget header in the headless ${lib}")
          endif()
        else()
          # Beside the including file first, then under the top folder.
          set(rel)
          file(RELATIVE_PATH beside ${PROJECT_SOURCE_DIR} ${f_dir}/${name})
          if(DEFINED owner_${beside})
            set(rel ${beside})
          elseif(NOT EXISTS ${f_dir}/${name} AND DEFINED owner_${name})
            set(rel ${name})
          endif()
          if(rel AND NOT owner_${rel} STREQUAL lib AND NOT owner_${rel} IN_LIST linked)
            set(why "a header of ${owner_${rel}}, which ${lib} does not link")
          endif()
        endif()
        if(why)
          # The line number: the file is read again only for a stray include.
          file(READ ${f} text)
          string(FIND "${text}" "${inc}" at)
          string(SUBSTRING "${text}" 0 ${at} before)
          string(REGEX MATCHALL "\n" breaks "${before}")
          list(LENGTH breaks at)
          math(EXPR at "${at} + 1")
          list(APPEND errors "${f_rel}:${at}: ${inc}: ${why}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "includes and links that go past the layers:\n  ${text}")
  endif()
endfunction()

# hs_add_tests(FOLDER LIBS libs...): one test program per folder, t_<FOLDER>,
# built from every tests/<FOLDER>/*_test.cpp. ctest still lists each test by
# its own name (gtest discovery), and runs each in a process of its own, so
# a test sees no state another left behind. One program a folder instead of
# one a file: a few dozen links and discoveries instead of hundreds, and the
# folder's extra libraries are named once (target_link_libraries(t_<FOLDER> ...)).
#
# The test units compile without optimisation: most of a test's compile is
# its assertions' templates, which optimising only slows down, and the code
# under test lives in the libraries, built as configured. Only a unit that
# declares a QObject class of its own (Q_OBJECT) is run through moc (a test
# that gains Q_OBJECT needs CMake run again).
#
# LONG names tests of the folder that take a minute or more (the whole
# folder with LONG ALL): a fresh build has no timings of earlier runs, and
# ctest would start them last, in file order, leaving the machine to them at
# the end; given a high cost they start first.
function(hs_add_tests FOLDER)
  cmake_parse_arguments(A "" "" "LIBS;LONG" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${FOLDER}/*_test.cpp)
  set(exe t_${FOLDER})
  add_executable(${exe} ${tests})
  set(moc OFF)
  foreach(t IN LISTS tests)
    file(STRINGS ${t} qobject REGEX "Q_OBJECT" LIMIT_COUNT 1)
    if(qobject)
      set(moc ON)
    else()
      set_source_files_properties(${t} PROPERTIES SKIP_AUTOMOC ON)
    endif()
  endforeach()
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC ${moc})
  target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${exe} PRIVATE ${A_LIBS} hs_testsupport GTest::gtest GTest::gmock)
  # Test fixtures fill aggregates by their leading members and leave the rest to their defaults.
  target_compile_options(${exe} PRIVATE -Wno-missing-field-initializers -O0)
  # Tests that read files of the source tree find it here, whatever form
  # the compiler gives their own file names in.
  target_compile_definitions(${exe} PRIVATE HS_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${exe}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
    TEST_LIST ${exe}_TESTS)
  # The environment goes on in a script of our own run after the discovered
  # tests are added: handed through the discovery's property list, only its
  # first entry would arrive.
  set(env_script ${CMAKE_BINARY_DIR}/tests/${exe}_env.cmake)
  file(WRITE ${env_script}
    "if(${exe}_TESTS)\n"
    "  set_tests_properties(\${${exe}_TESTS} PROPERTIES ENVIRONMENT\n"
    "    \"QT_QPA_PLATFORM=offscreen;HS_SOURCE_DIR=${PROJECT_SOURCE_DIR};HS_PROGRAM_DIR=${HS_PROGRAM_DIR};HS_BUILT_DB=${CMAKE_BINARY_DIR}/db/ZIDerezi.dll;HS_BUILD_DIR=${CMAKE_BINARY_DIR}\")\n"
    "endif()\n")
  foreach(t IN LISTS A_LONG)
    if(t STREQUAL "ALL")
      file(APPEND ${env_script}
        "if(${exe}_TESTS)\n"
        "  set_tests_properties(\${${exe}_TESTS} PROPERTIES COST 1000)\n"
        "endif()\n")
    else()
      # (list(FIND), not IN_LIST: ctest reads this file without the
      # project's policies, and a run with the tests already found fails on it)
      file(APPEND ${env_script}
        "list(FIND ${exe}_TESTS \"${t}\" at)\n"
        "if(NOT at EQUAL -1)\n"
        "  set_tests_properties(\"${t}\" PROPERTIES COST 1000)\n"
        "endif()\n")
    endif()
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()
