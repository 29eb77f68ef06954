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
set(huge_why "File '${W}/huge' is 2,147,483,648 bytes; at most 16 MiB \\(16,777,216 bytes\\) can be read")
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

# An image one byte too long fails the file check: the reading commands refuse it
# with status 1 naming what the check found, and with --force read it with that
# warning; the replay opens it as the window does, with the warning. The demo image
# gets none.
execute_process(COMMAND sh -c "cat '${W}/x.nes' > '${W}/long.nes'; printf x >> '${W}/long.nes'")
set(long_why "File '${W}/long.nes' does not look like a Super Mario Bros. 3 image: it is 393,233 bytes long, not 393,232.")
foreach(image x.nes long.nes)
  foreach(command "info" "render;--world;1;${W}/w.png" "export;--world;1;${W}/w.json"
                  "replay;${W}/@IMAGE@;${W}/script.txt")
    string(REPLACE "@IMAGE@" ${image} command "${command}")
    list(GET command 0 name)
    list(REMOVE_AT command 0)
    if(name STREQUAL "replay")
      set(args ${command})
    else()
      set(args ${W}/${image} ${command})
    endif()
    execute_process(COMMAND ${SMB3CLI} ${name} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err
                    OUTPUT_QUIET TIMEOUT 60)
    string(FIND "${err}" "does not look like" at)
    if(image STREQUAL "x.nes" AND (NOT rc EQUAL 0 OR NOT at EQUAL -1))
      message(FATAL_ERROR "smb3cli ${name} on the demo image gave ${rc}: ${err}")
    endif()
    string(FIND "${err}" "smb3cli ${name}: ${long_why}" at)
    if(image STREQUAL "long.nes" AND name STREQUAL "replay" AND (NOT rc EQUAL 0 OR at EQUAL -1))
      message(FATAL_ERROR "smb3cli replay on a long image gave ${rc} without the warning: ${err}")
    endif()
    if(image STREQUAL "long.nes" AND NOT name STREQUAL "replay")
      if(NOT rc EQUAL 1 OR at EQUAL -1 OR NOT err MATCHES "Give --force")
        message(FATAL_ERROR "smb3cli ${name} on a long image gave ${rc}: ${err}")
      endif()
      execute_process(COMMAND ${SMB3CLI} ${name} ${args} --force RESULT_VARIABLE rc
                      ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 60)
      string(FIND "${err}" "smb3cli ${name}: ${long_why}" at)
      if(NOT rc EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "smb3cli ${name} --force on a long image gave ${rc}: ${err}")
      endif()
    endif()
  endforeach()
endforeach()

# A replay whose write was refused runs to its end and exits 1: here the copy for the
# emulator, with no temporary folder to take it.
file(MAKE_DIRECTORY ${W}/bin)
file(WRITE ${W}/bin/fceux "#!/bin/sh\n")
file(CHMOD ${W}/bin/fceux PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE ${W}/refused.txt "menu testemu\nprint caption\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${W}/bin TMPDIR=${W}/no-such-folder
                        ${SMB3CLI} replay ${W}/x.nes ${W}/refused.txt
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 1 OR NOT out MATCHES "message: Can't write the test copy!"
   OR NOT out MATCHES "caption: " OR NOT err MATCHES "1 write was refused")
  message(FATAL_ERROR "a replay with a refused write gave ${rc}: ${out} ${err}")
endif()
