# The game writes through C stdio, and through an iostream only where a script's output needs
# one: a translation unit that includes <iostream> makes every start construct and imbue the
# standard streams, which maps about a quarter MiB more of libstdc++ into the window's process.
execute_process(COMMAND nm -D --undefined-only ${BINARY} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm -D ${BINARY} failed (${rc})")
endif()
if(symbols MATCHES "_ZNSt8ios_base4InitC1Ev")
  message(FATAL_ERROR "${BINARY} constructs the standard streams at start (<iostream> included)")
endif()
