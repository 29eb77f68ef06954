cmake_minimum_required(VERSION 3.20)
# Installs the build into a temporary root (DESTDIR) as a packager would, and checks
# what lands there: the programs, the man pages, the bash completion, the desktop
# entry that opens .nes images and its icons, the Python package with its stubs. The
# installed smb3cli runs, the module imports, and the completion completes. Installed
# into another prefix, the package goes where Python's site-packages are under it.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK}/root
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()
set(R ${WORK}/root/usr)

set(wanted bin/smb3cli share/man/man1/smb3cli.1 share/bash-completion/completions/smb3cli)
if(WITH_QT)
  list(APPEND wanted bin/smb3edit share/man/man1/smb3edit.1 share/applications/smb3edit.desktop)
  foreach(size 32 48 64 128 256)
    list(APPEND wanted share/icons/hicolor/${size}x${size}/apps/smb3edit.png)
  endforeach()
endif()
if(PYTHON_MODULE)
  foreach(file ${PYTHON_MODULE} __init__.pyi py.typed)
    list(APPEND wanted ${PYTHON_DIR}/smb3/${file})
  endforeach()
endif()
file(GLOB_RECURSE found RELATIVE ${R} ${R}/*)
list(SORT found)
list(SORT wanted)
if(NOT found STREQUAL wanted)
  message(FATAL_ERROR "installed:\n  ${found}\nwanted:\n  ${wanted}")
endif()

execute_process(COMMAND ${R}/bin/smb3cli --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^smb3cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "the installed smb3cli --version gave ${rc}: ${out}")
endif()

# The installed module imports from the folder it went to.
function(imports dir)
  set(preload "")
  if(PYTHON_PRELOAD)
    set(preload LD_PRELOAD=${PYTHON_PRELOAD} ASAN_OPTIONS=detect_leaks=0)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PYTHONPATH=${dir} ${preload}
                          ${PYTHON} -c "import smb3; print(smb3.__version__)"
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "the smb3 module installed in ${dir} gave ${rc}: ${out}")
  endif()
endfunction()

if(PYTHON_MODULE)
  imports(${R}/${PYTHON_DIR})
  # A prefix of the user's own: Python's site-packages under it, which PYTHONPATH names.
  set(other ${WORK}/opt)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${other}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  set(site ${other}/lib/python${PYTHON_VERSION}/site-packages)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${site}/smb3/${PYTHON_MODULE} OR NOT EXISTS ${site}/smb3/py.typed)
    file(GLOB_RECURSE found ${other}/lib/*)
    message(FATAL_ERROR "installed into ${other} (${rc} ${err}), the package is not in ${site}: ${found}")
  endif()
  imports(${site})
endif()

if(WITH_QT)
  file(READ ${R}/share/applications/smb3edit.desktop entry)
  foreach(line "Exec=smb3edit %f" "Icon=smb3edit" "MimeType=application/x-nes-rom;" "Type=Application")
    string(FIND "${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the desktop entry has no line '${line}':\n${entry}")
    endif()
  endforeach()
endif()

# The completion, as bash runs it: the words typed so far, the word being completed.
function(completes words cword wanted)
  execute_process(COMMAND bash -c "source '${R}/share/bash-completion/completions/smb3cli'; COMP_WORDS=(${words}); COMP_CWORD=${cword}; _smb3cli; echo \"\${COMPREPLY[*]}\""
                  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${wanted}\n")
    message(FATAL_ERROR "completing (${words}) at ${cword} gave ${rc}: '${out}', not '${wanted}'")
  endif()
endfunction()
completes("smb3cli ren" 1 "render")
completes("smb3cli --v" 1 "--version")
completes("smb3cli info x --w" 3 "--world")
completes("smb3cli render x --world ''" 4 "1 2 3 4 5 6 7 8 9")
completes("smb3cli help ex" 2 "export")
completes("smb3cli free x ''" 3 "add remove")
completes("smb3cli free x r" 3 "remove")
