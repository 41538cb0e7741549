# Layers are static libraries linked whole-archive: a component type registers itself from its
# own object file, which a plain static link would drop when nothing else refers to it. Every
# link of a kvl_* library goes through kvl_link so that it carries the same link feature
# everywhere (CMake refuses a library linked with two features).
function(kvl_link target scope)
  set(items "")
  foreach(lib ${ARGN})
    if(lib MATCHES "^kvl_")
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND items ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} ${scope} ${items})
endfunction()

# kvl_layer(<target> <folder> [RECURSE] DEPS ...): one static library per source folder; DEPS
# are exactly the layers and packages its files include. Sources are globbed so adding a file
# needs no CMake edit.
function(kvl_layer target folder)
  cmake_parse_arguments(L "RECURSE" "" "DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/${folder})
  if(L_RECURSE)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  kvl_link(${target} PUBLIC ${L_DEPS})
  set_property(GLOBAL APPEND PROPERTY KVL_LAYER_FOLDERS "${folder}=${target}")
endfunction()

# The layer target that owns a project path ("maps/hex/HexCell.h" -> kvl_maps); empty when the
# path is not in a layer. Longest folder first, so core/runtime wins over core.
function(kvl_layer_of out path)
  get_property(pairs GLOBAL PROPERTY KVL_LAYER_FOLDERS)
  set(best "")
  set(best_len 0)
  foreach(p ${pairs})
    string(REPLACE "=" ";" kv "${p}")
    list(GET kv 0 folder)
    list(GET kv 1 lib)
    string(LENGTH "${folder}" len)
    if((path STREQUAL folder OR path MATCHES "^${folder}/") AND len GREATER best_len)
      set(best ${lib})
      set(best_len ${len})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# The layer targets that a set of sources includes, from their #include "..." lines: what a
# fuzz target, a tool or the bench links.
function(kvl_layers_included out)
  set(libs "")
  foreach(src ${ARGN})
    file(STRINGS ${src} lines REGEX "^#include \"")
    foreach(line ${lines})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" inc "${line}")
      kvl_layer_of(lib "${inc}")
      if(lib)
        list(APPEND libs ${lib})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# One test binary per folder below tests/, named after the folder (tests/host/object ->
# test_host_object), linking the layer it tests and so only what lies below it: a test that
# needs an upper layer belongs to that layer's folder.
function(kvl_test_folders)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*_test.cpp)
  set(dirs "")
  foreach(t ${tests})
    get_filename_component(d ${t} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(d ${dirs})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${d})
    string(REPLACE "/" "_" name "test_${rel}")
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    if(rel STREQUAL "tools")
      # The tools' tests drive the built tools and check their output with the patch engine.
      set(lib kvl_update)
    else()
      kvl_layer_of(lib "${rel}")
    endif()
    if(NOT lib)
      message(FATAL_ERROR "tests/${rel}: no layer owns this folder")
    endif()
    add_executable(${name} ${srcs})
    kvl_link(${name} PRIVATE ${lib} kvl_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "KVL_SOURCE_DIR=${PROJECT_SOURCE_DIR};KVL_BINARY_DIR=${PROJECT_BINARY_DIR}"
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
