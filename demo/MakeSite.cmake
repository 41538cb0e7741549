# Makes the dev server's folder for the demo: the newer content tree (the packaged bundles with
# the script bundle rebuilt from a changed Main.lua), the patch from the packaged tree to it,
# the newer tree whole under res/latest, and the version file.
# cmake -DPACK=<kvl-pack> -DPATCH=<kvl-patch> -DOLD=<data/android> -DSCRIPTS=<script bundle src>
#       -DMAIN=<changed Main.lua.bytes> -DVERSION_XML=<template> -DWORK=<scratch> -DSITE=<out>
#       -P MakeSite.cmake
function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGV} failed (${rc}):\n${out}${err}")
  endif()
endfunction()

set(script_bundle res/lua/luapackage64)
file(REMOVE_RECURSE ${WORK} ${SITE})
file(COPY ${SCRIPTS}/ DESTINATION ${WORK}/scripts)
file(COPY_FILE ${MAIN} ${WORK}/scripts/assets/res/lua/build64/Main.lua.bytes)

file(COPY ${OLD}/ DESTINATION ${WORK}/new)
file(REMOVE ${WORK}/new/_fingerprint ${WORK}/new/${script_bundle})
run(${PACK} build ${WORK}/scripts ${WORK}/new/${script_bundle})
run(${PATCH} make ${OLD} ${WORK}/new ${WORK}/out)

file(SHA1 ${OLD}/_fingerprint from)
file(COPY ${WORK}/out/patch.json ${WORK}/out/patch.dat DESTINATION ${SITE}/res/${from})
file(COPY ${WORK}/new/ DESTINATION ${SITE}/res/latest)
file(COPY_FILE ${WORK}/out/_fingerprint ${SITE}/res/latest/_fingerprint)
file(COPY_FILE ${VERSION_XML} ${SITE}/version.xml)
file(WRITE ${SITE}/notice.json "{\"ret\":1}")
