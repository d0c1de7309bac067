# Runs one scenario script through plinkrow in a fresh save folder and checks the exit code
# exactly (WILL_FAIL would also pass a crash).
#   cmake -DPLINKROW=... -DSCRIPT=... -DDATA_DIR=... -DSCENE=... -DEXPECT_EXIT=N
#         [-DEXPECT_STDERR=regex] [-DEXPECT_STDOUT=regex] [-DEXPECT_FILE=path] -P RunScript.cmake
file(REMOVE_RECURSE "${DATA_DIR}")
if(DEFINED EXPECT_FILE)
  file(REMOVE "${EXPECT_FILE}")
endif()
execute_process(
  COMMAND "${PLINKROW}" --headless --data-dir "${DATA_DIR}" --scene "${SCENE}" --script "${SCRIPT}"
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${code}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "plinkrow exited with ${code}, expected ${EXPECT_EXIT}")
endif()
if(DEFINED EXPECT_STDERR AND NOT err MATCHES "${EXPECT_STDERR}")
  message(FATAL_ERROR "stderr does not match \"${EXPECT_STDERR}\"")
endif()
if(DEFINED EXPECT_STDOUT AND NOT out MATCHES "${EXPECT_STDOUT}")
  message(FATAL_ERROR "stdout does not match \"${EXPECT_STDOUT}\"")
endif()
if(DEFINED EXPECT_FILE AND NOT EXISTS "${EXPECT_FILE}")
  message(FATAL_ERROR "${EXPECT_FILE} was not written")
endif()
