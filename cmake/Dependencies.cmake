# Every dependency is a Debian package; nothing is fetched at configure time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# LuaJIT links statically: cheaper calls, and the module archives below are not PIC.
pkg_check_modules(LUAJIT REQUIRED IMPORTED_TARGET luajit)
find_library(LUAJIT_STATIC_LIB NAMES libluajit-5.1.a REQUIRED)
add_library(luajit_lib STATIC IMPORTED)
set_target_properties(luajit_lib PROPERTIES IMPORTED_LOCATION "${LUAJIT_STATIC_LIB}"
  INTERFACE_INCLUDE_DIRECTORIES "${LUAJIT_INCLUDE_DIRS}"
  INTERFACE_LINK_LIBRARIES "m;${CMAKE_DL_LIBS}")

# Their .pc files require a lua5.1.pc that LuaJIT does not ship, so take the archives by name.
find_library(LPEG_STATIC_LIB NAMES liblua5.1-lpeg.a REQUIRED)
find_library(CJSON_STATIC_LIB NAMES liblua5.1-cjson.a REQUIRED)
foreach(m lpeg cjson)
  string(TOUPPER ${m} M)
  add_library(lua_${m} STATIC IMPORTED)
  set_target_properties(lua_${m} PROPERTIES IMPORTED_LOCATION "${${M}_STATIC_LIB}"
    INTERFACE_LINK_LIBRARIES luajit_lib)
endforeach()

find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Protobuf 3.21 REQUIRED)
find_package(pugixml 1.13 CONFIG REQUIRED)
find_package(nlohmann_json 3.11 CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)
# libzip's CMake config insists on the zip tools package; its .pc file is enough.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
add_library(libzip_lib INTERFACE)
target_link_libraries(libzip_lib INTERFACE PkgConfig::LIBZIP)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(asio_hdr INTERFACE)
target_include_directories(asio_hdr SYSTEM INTERFACE "${ASIO_INCLUDE_DIR}")
# asio decides on aligned allocation from what standard headers were seen first; fixing it
# here keeps every source allocating and freeing its handlers the same way.
target_compile_definitions(asio_hdr INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED
  ASIO_HAS_CO_AWAIT=1 ASIO_HAS_STD_COROUTINE=1 ASIO_HAS_STD_ALIGNED_ALLOC=1)
target_link_libraries(asio_hdr INTERFACE Threads::Threads)

find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
add_library(httplib_hdr INTERFACE)
target_include_directories(httplib_hdr SYSTEM INTERFACE "${HTTPLIB_INCLUDE_DIR}")
target_link_libraries(httplib_hdr INTERFACE Threads::Threads OpenSSL::SSL OpenSSL::Crypto)
# Debian builds cpp-httplib as a shared library; its .pc carries the matching feature defines.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(httplib_hdr INTERFACE PkgConfig::HTTPLIB)
