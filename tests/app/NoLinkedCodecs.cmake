# The game opens SDL2_mixer and SDL2_image at run time, when it first plays a sound or writes a
# picture: linked in, they and every codec library behind them would load at each start.
execute_process(COMMAND readelf -d ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf -d ${BINARY} failed (${rc})")
endif()
string(REGEX MATCHALL "\\[lib(SDL2_mixer|SDL2_image)[^]]*\\]" linked "${dynamic}")
if(linked)
  message(FATAL_ERROR "${BINARY} links ${linked}; they must be loaded when first needed")
endif()
