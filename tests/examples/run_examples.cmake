cmake_minimum_required(VERSION 3.20)
# Runs every example of examples/ on a fresh demo image, in a folder of its own that
# also holds original.nes, a copy of the image before: each replay script must exit 0
# with nothing on standard error and print exactly its .out file; each shell script
# (given smb3cli) must exit 0; each Python script of examples/python/ (given the image,
# and a folder for export_levels) must exit 0, say nothing on standard error and print
# exactly its .out file. PYTHON, with PYTHONPATH holding the module (and the sanitizer
# runtimes of PYTHON_PRELOAD loaded first), runs them when given.
file(GLOB replays ${EXAMPLES}/*.replay)
file(GLOB scripts ${EXAMPLES}/*.sh)
set(pythons "")
if(PYTHON)
  file(GLOB pythons ${EXAMPLES}/python/*.py)
  if(NOT pythons)
    message(FATAL_ERROR "no Python examples in ${EXAMPLES}/python")
  endif()
endif()
if(NOT replays OR NOT scripts)
  message(FATAL_ERROR "no examples in ${EXAMPLES}")
endif()
set(args_export_levels levels)
set(python_env PYTHONPATH=${PYTHONPATH} PYTHONDONTWRITEBYTECODE=1)
if(PYTHON_PRELOAD)
  list(APPEND python_env LD_PRELOAD=${PYTHON_PRELOAD} ASAN_OPTIONS=detect_leaks=0)
endif()
foreach(example ${replays} ${scripts} ${pythons})
  get_filename_component(name ${example} NAME_WE)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  set(ENV{XDG_CONFIG_HOME} ${dir}/config)
  execute_process(COMMAND ${SMB3CLI} make-demo demo.nes WORKING_DIRECTORY ${dir})
  file(COPY_FILE ${dir}/demo.nes ${dir}/original.nes)
  if(example MATCHES "\\.replay$")
    execute_process(COMMAND ${SMB3CLI} replay demo.nes ${example} WORKING_DIRECTORY ${dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    file(READ ${EXAMPLES}/${name}.out wanted)
  elseif(example MATCHES "\\.py$")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${python_env}
                            ${PYTHON} ${example} demo.nes ${args_${name}}
                    WORKING_DIRECTORY ${dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    file(READ ${EXAMPLES}/python/${name}.out wanted)
  else()
    execute_process(COMMAND sh ${example} demo.nes ${SMB3CLI} WORKING_DIRECTORY ${dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    set(wanted "${out}")
  endif()
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out STREQUAL wanted)
    message(FATAL_ERROR "example ${name} gave ${rc}\nerr: ${err}\nout:\n${out}\nwanted:\n${wanted}")
  endif()
endforeach()
# The patch the patch example wrote makes the saved image of the original.
execute_process(COMMAND ${SMB3CLI} apply original.nes hack.bps out.nes
                WORKING_DIRECTORY ${WORK}/make-patch RESULT_VARIABLE rc)
file(SHA256 ${WORK}/make-patch/out.nes made)
file(SHA256 ${WORK}/make-patch/demo.nes saved)
if(NOT rc EQUAL 0 OR NOT made STREQUAL saved)
  message(FATAL_ERROR "the example's patch does not make the saved image (${rc})")
endif()
