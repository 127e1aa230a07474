# Runs a replay program with TMPDIR set to a folder of its own, and fails when
# the program fails or leaves anything in that folder: a target must clean up
# what it writes, or every test run would leave files behind.
# cmake -DPROGRAM=... -DSCRATCH=... -DINPUTS=a;b -P replay_in_scratch.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${SCRATCH}" "${PROGRAM}" ${INPUTS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
file(GLOB left "${SCRATCH}/*")
if(left)
  message(FATAL_ERROR "${PROGRAM} left behind: ${left}")
endif()
