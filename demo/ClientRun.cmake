# cmake -DCLIENT=<kvl-client> -DWORK=<scratch dir> -DMODE=demo|missing -P ClientRun.cmake
file(REMOVE_RECURSE ${WORK})
if(MODE STREQUAL "demo")
  execute_process(COMMAND ${CLIENT} --frames 61 --persistent ${WORK}/persistent
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "kvl-client on the demo exited ${rc}:\n${out}\n${err}")
  endif()
  foreach(line "INFO GameMain: created on GameMain" "INFO GameMain: first frame"
               "INFO GameMain: spawned DemoBadge(Clone)" "INFO DemoBadge: created on DemoBadge(Clone)"
               "INFO GameMain: frame 30" "INFO GameMain: frame 60" "stopped after 61 frames"
               "INFO identifier:" "INFO CurrentCulture.Name = "
               "INFO 资源清空完毕，开始加载loading" "LoadLoader.start:" "demo Main: scripts running"
               "demo bridge: call UI.Demo.Ping")
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "kvl-client output lacks '${line}':\n${out}")
    endif()
  endforeach()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "kvl-client wrote to stderr:\n${err}")
  endif()
else()
  execute_process(COMMAND ${CLIENT} --data ${WORK}/no-such-folder --frames 3
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(all "${out}${err}")
  string(REGEX MATCHALL "\n" lines "${all}")
  list(LENGTH lines count)
  if(rc EQUAL 0 OR NOT count EQUAL 1 OR NOT all MATCHES "does not exist")
    message(FATAL_ERROR "missing data folder: exit ${rc}, expected one error line, got:\n${all}")
  endif()
endif()
