# The steps the black-box scripts of smb3cli share: include() it, then set W, the
# folder the commands run in.

# Runs smb3cli in W; sets rc, out and err in the caller.
macro(smb3cli)
  execute_process(COMMAND ${SMB3CLI} ${ARGN} WORKING_DIRECTORY ${W} RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
endmacro()

# Stops the test, naming what failed with the last command's status and output.
function(fail what)
  message(FATAL_ERROR "${what}: status ${rc}\nout: ${out}\nerr: ${err}")
endfunction()

# Stops the test when the two files differ.
function(same_file a b)
  file(SHA256 ${a} ha)
  file(SHA256 ${b} hb)
  if(NOT ha STREQUAL hb)
    message(FATAL_ERROR "${a} and ${b} differ")
  endif()
endfunction()
