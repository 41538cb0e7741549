# cmake -DCLIENT=<kvl-client> -DWORK=<scratch dir> -DMODE=demo|missing -P ClientRun.cmake
file(REMOVE_RECURSE ${WORK})
if(MODE STREQUAL "demo")
  # No update server listens: the update stops on its network error and the demo ends with 3;
  # the scripts start only through the update, so they never run here.
  execute_process(COMMAND ${CLIENT} --seconds 30 --persistent ${WORK}/persistent
                          --appinfo http://127.0.0.1:1/appinfo
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 3)
    message(FATAL_ERROR "kvl-client on the demo exited ${rc}:\n${out}\n${err}")
  endif()
  foreach(line "INFO GameMain: created on GameMain" "INFO GameMain: first frame"
               "INFO GameMain: spawned DemoBadge(Clone)" "INFO DemoBadge: created on DemoBadge(Clone)"
               "WARNING demo: the update stopped in VERSION (AppUpdater016)" "kvl-client: stopped after"
               "INFO identifier:" "INFO CurrentCulture.Name = "
               "INFO 资源清空完毕，开始加载loading" "INFO New patcher"
               "INFO SMUpdate progress VERSION")
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "kvl-client output lacks '${line}':\n${out}")
    endif()
  endforeach()
  string(FIND "${out}" "demo Main:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the scripts ran without the update:\n${out}")
  endif()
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
