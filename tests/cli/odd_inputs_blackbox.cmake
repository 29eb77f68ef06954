# Every command that reads a file is given a FIFO and a huge sparse file in place of
# each of its inputs: each must refuse it at once with status 1, naming the file and
# why, and write nothing.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(W ${WORK})
set(ENV{XDG_CONFIG_HOME} ${W}/config)

function(run)
  execute_process(COMMAND ${SMB3CLI} ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err
                  OUTPUT_QUIET TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "smb3cli ${ARGN} failed (${rc}): ${err}")
  endif()
endfunction()

# Standard output and error together: the replay reports a refused image in a
# message line and on standard error. A command that waits on the FIFO is stopped by
# the timeout and fails here.
function(refused wanted)
  execute_process(COMMAND ${SMB3CLI} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE all
                  ERROR_VARIABLE all TIMEOUT 20)
  if(NOT rc EQUAL 1 OR NOT all MATCHES "${wanted}")
    message(FATAL_ERROR "smb3cli ${ARGN}: expected status 1 and '${wanted}', got ${rc}: ${all}")
  endif()
endfunction()

run(make-demo ${W}/x.nes)
run(export ${W}/x.nes --world 1 ${W}/w1.json)
run(patch ${W}/x.nes ${W}/x.nes ${W}/p.ips)
file(WRITE ${W}/script.txt "print caption\n")

execute_process(COMMAND mkfifo ${W}/fifo RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${rc}")
endif()
file(TOUCH ${W}/huge)
execute_process(COMMAND truncate -s 2147483648 ${W}/huge RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "truncate failed: ${rc}")
endif()

set(fifo_why "File '${W}/fifo' is not a regular file")
set(huge_why "File '${W}/huge' is 2147483648 bytes; at most 16 MiB \\(16777216 bytes\\) can be read")
foreach(bad fifo huge)
  set(F ${W}/${bad})
  set(why ${${bad}_why})
  refused("${why}" info ${F})
  refused("${why}" info ${F} --json)
  refused("${why}" render ${F} --world 1 ${W}/out.png)
  refused("${why}" replay ${F} ${W}/script.txt)
  refused("${why}" replay ${W}/x.nes ${F})
  refused("${why}" patch ${F} ${W}/x.nes ${W}/out.ips)
  refused("${why}" patch ${W}/x.nes ${F} ${W}/out.ips)
  refused("${why}" apply ${F} ${W}/p.ips ${W}/out.nes)
  refused("${why}" apply ${W}/x.nes ${F} ${W}/out.nes)
  refused("${why}" export ${F} --world 1 ${W}/out.json)
  refused("${why}" import ${F} ${W}/w1.json)
  refused("${why}" import ${W}/x.nes ${F})
endforeach()

foreach(out out.png out.ips out.nes out.json)
  if(EXISTS ${W}/${out})
    message(FATAL_ERROR "${out} was written")
  endif()
endforeach()
