# Runs a windowless example with ozrun (under the build's emulator) and
# compares what it prints with the "output:" part of the example's
# .expected file.
#   cmake -DOZRUN=... -DEMULATOR=... -DEXAMPLE=.../name.obx -P run_example.cmake
get_filename_component(dir "${EXAMPLE}" DIRECTORY)
get_filename_component(name "${EXAMPLE}" NAME_WE)
file(READ "${dir}/${name}.expected" expected)
string(FIND "${expected}" "output:\n" at)
if(at LESS 0)
  message(FATAL_ERROR "${name}.expected has no output: part")
endif()
math(EXPR at "${at} + 8")
string(SUBSTRING "${expected}" ${at} -1 expected)
execute_process(COMMAND ${EMULATOR} "${OZRUN}" --headless --dump-vars --echo "${EXAMPLE}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ozrun exited with ${rc}: ${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "${name}: expected\n${expected}\ngot\n${out}")
endif()
