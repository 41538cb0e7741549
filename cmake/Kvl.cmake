# Links layers (and anything else) as ordinary static libraries; executables made with
# kvl_executable additionally take every layer they reach whole-archive (kvl_whole_archive_all).
function(kvl_link target scope)
  target_link_libraries(${target} ${scope} ${ARGN})
endfunction()

# Marks an executable whose layers are linked whole-archive: a component type registers itself
# from its own object file, which a plain static link would drop when nothing refers to it.
function(kvl_executable target)
  set_property(GLOBAL APPEND PROPERTY KVL_EXECUTABLES ${target})
endfunction()

function(kvl_layers_reached out target)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(deps ${t} LINK_LIBRARIES)
    else()
      get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    endif()
    foreach(d ${deps})
      if(d MATCHES "^kvl_" AND TARGET ${d} AND NOT d IN_LIST seen)
        list(APPEND seen ${d})
        list(APPEND todo ${d})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Called once at the end of configuration, when every target exists. CMake repeats a static
# library on the link line to keep the order, so marking each mention whole-archive would define
# its symbols twice: the archives go in once, as a link option ahead of the objects, and their
# later ordinary mention adds nothing.
function(kvl_whole_archive_all)
  get_property(exes GLOBAL PROPERTY KVL_EXECUTABLES)
  foreach(exe ${exes})
    kvl_layers_reached(libs ${exe})
    set(files "")
    foreach(lib ${libs})
      get_target_property(type ${lib} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND files "$<TARGET_FILE:${lib}>")
      endif()
    endforeach()
    if(files)
      list(JOIN files " " joined)
      target_link_options(${exe} PRIVATE "SHELL:-Wl,--whole-archive ${joined} -Wl,--no-whole-archive")
    endif()
  endforeach()
endfunction()

# With KVL_UNITY, a library's files compile KVL_UNITY_BATCH to a unit, except those listed in
# KVL_UNITY_ALONE (paths from the source root), whose file-local names clash with another file's.
function(kvl_unity target)
  if(NOT KVL_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KVL_UNITY_BATCH})
  # In a batch the sources are included files, which g++ takes for headers in this warning (a
  # coroutine frame holding a local type "has no linkage").
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(srcs ${target} SOURCES)
  set(alone "")
  foreach(src ${srcs})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(rel IN_LIST KVL_UNITY_ALONE)
      list(APPEND alone ${src})
    endif()
  endforeach()
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target}
      PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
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
  kvl_unity(${target})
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

# One test binary per layer (tests/maps/hex and tests/maps/war -> test_maps), linking the layer it
# tests and so only what lies below it: a test that needs an upper layer belongs to that layer's
# folder. Few binaries keep the whole-archive links, their time and their disk, few.
function(kvl_test_folders)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/*_test.cpp)
  set(dirs "")
  foreach(t ${tests})
    get_filename_component(d ${t} DIRECTORY)
    list(APPEND dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  set(names "")
  foreach(d ${dirs})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${d})
    if(rel STREQUAL "tools")
      # The tools' tests drive the built tools and check their output with the patch engine.
      set(lib kvl_update)
      set(name test_tools)
    else()
      kvl_layer_of(lib "${rel}")
      string(REGEX REPLACE "^kvl_" "test_" name "${lib}")
    endif()
    if(NOT lib)
      message(FATAL_ERROR "tests/${rel}: no layer owns this folder")
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS ${d}/*.cpp)
    list(APPEND names ${name})
    set_property(GLOBAL APPEND PROPERTY KVL_TEST_SRCS_${name} ${srcs})
    set_property(GLOBAL PROPERTY KVL_TEST_LIB_${name} ${lib})
  endforeach()
  list(REMOVE_DUPLICATES names)
  foreach(name ${names})
    get_property(srcs GLOBAL PROPERTY KVL_TEST_SRCS_${name})
    get_property(lib GLOBAL PROPERTY KVL_TEST_LIB_${name})
    add_executable(${name} ${srcs})
    kvl_executable(${name})
    # Optimising test code costs a third of a release build and buys nothing: the code under test
    # comes optimised from its layer.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O0>)
    if(KVL_LIBFUZZER)
      # Coverage feedback is for the fuzzers; the tests' own code needs none.
      target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
    kvl_link(${name} PRIVATE ${lib} kvl_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
    if(KVL_TEST_UNITY)
      # Test files compile at -O0 and share most of their headers, so parsing is most of what
      # they cost: a batch of them compiles as one unit (sixteen halved the binding tests' cost
      # against eight). A file that cannot share a unit with others is marked
      # SKIP_UNITY_BUILD_INCLUSION in tests/CMakeLists.txt.
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE ${KVL_TEST_UNITY_BATCH})
      # In a batch the test files are included ones, which this warning takes for headers.
      target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    # The client's tests play the demo end to end and are the suite's longest: started first (a
    # fresh build has no timings of its own yet), they overlap the rest instead of trailing it.
    set(cost 0)
    if(name STREQUAL "test_client")
      set(cost 100)
    endif()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES COST ${cost}
      DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
