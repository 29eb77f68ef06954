cmake_minimum_required(VERSION 3.20)
# smb3cli and smb3edit as a script writer meets them: every form of help and version,
# usage errors (status 2, one line naming the fault), and the refusals that protect
# an image (status 1, nothing written) with --force to go on all the same.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/blackbox_steps.cmake)
set(W ${WORK})
set(ENV{XDG_CONFIG_HOME} ${W}/config)

# --- Help and version -------------------------------------------------------------
set(commands make-demo info render replay patch apply export import space free help)
foreach(form "--help" "-h" "help")
  smb3cli(${form})
  if(NOT (rc EQUAL 0 AND err STREQUAL "" AND out MATCHES "^smb3cli ${VERSION}: "))
    fail("smb3cli ${form}")
  endif()
  foreach(c ${commands})
    if(NOT (out MATCHES "\n  smb3cli ${c} "))
      fail("smb3cli ${form} names ${c}")
    endif()
  endforeach()
endforeach()
foreach(c ${commands})
  foreach(form "${c};--help" "${c};-h" "help;${c}")
    smb3cli(${form})
    if(NOT (rc EQUAL 0 AND err STREQUAL "" AND out MATCHES "^Usage:\n  smb3cli ${c} "))
      fail("smb3cli ${form}")
    endif()
  endforeach()
endforeach()
# Help comes before anything else: make-demo --help writes no file named --help.
smb3cli(make-demo --help)
if(NOT (rc EQUAL 0 AND NOT EXISTS ${W}/--help))
  fail("make-demo --help")
endif()
smb3cli(--version)
if(NOT (rc EQUAL 0 AND out STREQUAL "smb3cli ${VERSION}\n"))
  fail("smb3cli --version")
endif()
if(SMB3EDIT)
  # Printed with no display at all, before any window.
  foreach(form --help --version)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM ${SMB3EDIT} ${form}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT (rc EQUAL 0 AND out MATCHES "smb3edit ${VERSION}" AND NOT EXISTS ${W}/${form}))
      fail("smb3edit ${form}")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${SMB3EDIT} --frob
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT (rc EQUAL 2 AND err MATCHES "smb3edit: unknown option '--frob'"))
    fail("smb3edit --frob")
  endif()
  # A usage error is told with no display at all, before any window.
  # Each case: the words (@ between them) | the one line on standard error.
  set(edit_cases
    "--frob|smb3edit: unknown option '--frob' (smb3edit --help shows the usage)"
    "a.nes@b.nes|smb3edit: extra argument 'b.nes' (smb3edit --help shows the usage)"
    "-platform@xcb@a.nes@-x|smb3edit: unknown option '-x' (smb3edit --help shows the usage)")
  foreach(case ${edit_cases})
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} words)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${case}" ${bar} -1 wanted)
    string(REPLACE "@" ";" parts "${words}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM ${SMB3EDIT} ${parts}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
    if(NOT (rc EQUAL 2 AND err STREQUAL "${wanted}\n" AND out STREQUAL ""))
      fail("smb3edit ${parts} without a display: ${rc} ${err}")
    endif()
  endforeach()
endif()

# --- Usage errors: status 2, the fault named on one line ---------------------------
# Each case: the words (@ between them) | the start of the one line on standard error.
smb3cli(make-demo ${W}/demo.nes)
if(NOT (rc EQUAL 0))
  fail("make-demo")
endif()
set(D ${W}/demo.nes)
string(REPEAT "x" 100 long_word)
string(REPEAT "x" 60 shortened)
set(cases
  "|smb3cli: no command given"
  "frobnicate|smb3cli: unknown command 'frobnicate'"
  "${long_word}|smb3cli: unknown command '${shortened}…'"
  "--frob|smb3cli: unknown option '--frob'"
  "render@${D}@--wrold@1@${W}/o.png|smb3cli render: unknown option '--wrold'"
  "render@${D}@--world@1|smb3cli render: missing OUT.png"
  "render@${D}@${W}/o.png|smb3cli render: missing --world N"
  "render@${D}@--world@1@--world@2@${W}/o.png|smb3cli render: option '--world' is given twice"
  "render@${D}@--world@10@${W}/o.png|smb3cli render: --world takes a number from 1 to 9, not '10'"
  "render@${D}@--world@1@${W}/o.jpg|smb3cli render: '${W}/o.jpg' must end in .png"
  "info@${D}@${D}|smb3cli info: extra argument '${D}'"
  "info@${D}@--world|smb3cli info: option '--world' needs a value \\(N\\)"
  "info|smb3cli info: missing ROM"
  "make-demo|smb3cli make-demo: missing OUT.nes"
  "replay@${D}@a@b|smb3cli replay: extra argument 'b'"
  "patch@${D}@${D}|smb3cli patch: missing OUT.ips\\|OUT.bps"
  "apply@${D}@--json@a@b|smb3cli apply: unknown option '--json'"
  "export@${D}@--level@XYZ@--enemies@1@--set@1@${W}/o.json|smb3cli export: --level takes a file offset in hex, not 'XYZ'"
  "export@${D}@--level@80000010@--enemies@1@--set@1@${W}/o.json|smb3cli export: --level takes a file offset in hex, not '80000010'"
  "import@${D}|smb3cli import: missing FILE.json"
  "help@nothing|smb3cli help: unknown command 'nothing'"
  "--version@extra|smb3cli: extra argument 'extra' after --version"
  "--help@info|smb3cli: extra argument 'info' after --help"
  "-h@a@b|smb3cli: extra argument 'a' after -h"
)
foreach(case ${cases})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} words)
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 wanted)
  string(REPLACE "@" ";" parts "${words}")
  smb3cli(${parts})
  if(NOT (rc EQUAL 2 AND err MATCHES "^${wanted}[^\n]*\n$" AND out STREQUAL ""))
    fail("smb3cli ${parts}")
  endif()
endforeach()
foreach(f o.png o.jpg o.json)
  if(NOT (NOT EXISTS ${W}/${f}))
    fail("a usage error wrote ${f}")
  endif()
endforeach()

# --- Images that fail the file check ------------------------------------------------
# The demo image without "NES" 0x1A: its bytes 16 off for whatever expects a header.
file(COPY ${D} DESTINATION ${W}/copy)
file(RENAME ${W}/copy/demo.nes ${W}/headerless.nes)
execute_process(COMMAND sh -c "printf 'XXXX' | dd of='${W}/headerless.nes' bs=1 seek=0 conv=notrunc status=none")
file(COPY ${W}/headerless.nes DESTINATION ${W}/kept)
set(H ${W}/headerless.nes)
set(no_header "File '${H}' does not look like a Super Mario Bros. 3 image: it has no iNES header")
smb3cli(export ${D} --world 1 ${W}/w1.json)
file(READ ${W}/w1.json world)
string(REPLACE "\"B4 42 42 42 42 42 42 BB" "\"B5 42 42 42 42 42 42 BB" world "${world}")
file(WRITE ${W}/w1-edited.json "${world}")
smb3cli(import ${H} ${W}/w1-edited.json)
if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli import: ${no_header}.*Nothing was written; give --force"))
  fail("import into a headerless image")
endif()
same_file(${H} ${W}/kept/headerless.nes)
smb3cli(import ${H} ${W}/w1-edited.json --force)
if(NOT (rc EQUAL 0 AND err MATCHES "^smb3cli import: ${no_header}"))
  fail("import --force")
endif()
file(SHA256 ${H} forced)
file(SHA256 ${W}/kept/headerless.nes kept)
if(NOT (NOT forced STREQUAL kept))
  fail("import --force wrote nothing")
endif()

# A file that is no image at all: info and export say what the check found.
file(WRITE ${W}/notes.txt "some notes, not an image\n")
set(not_image "File '${W}/notes.txt' does not look like a Super Mario Bros. 3 image: it has no iNES header \\(\"NES\" 0x1A\\), and it is 25 bytes long, not 393,232.")
foreach(command "info" "info;--json" "export;--world;1;${W}/n.json" "render;--world;1;${W}/n.png")
  list(GET command 0 name)
  list(REMOVE_AT command 0)
  smb3cli(${name} ${W}/notes.txt ${command})
  if(NOT (rc EQUAL 1 AND out STREQUAL "" AND err MATCHES "^smb3cli ${name}: ${not_image} Give --force"))
    fail("${name} on a non-image")
  endif()
  if(NOT (NOT EXISTS ${W}/n.json AND NOT EXISTS ${W}/n.png))
    fail("${name} on a non-image wrote its output")
  endif()
endforeach()
smb3cli(info ${W}/notes.txt --force)
if(NOT (rc EQUAL 0 AND out MATCHES "World 1: " AND err MATCHES "^smb3cli info: ${not_image}"))
  fail("info --force on a non-image")
endif()
smb3cli(patch ${W}/notes.txt ${D} ${W}/n.ips)
if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli patch: ${not_image}" AND NOT EXISTS ${W}/n.ips))
  fail("patch from a non-image")
endif()
smb3cli(patch ${W}/notes.txt ${D} ${W}/n.ips --force)
if(NOT (rc EQUAL 0 AND EXISTS ${W}/n.ips))
  fail("patch --force")
endif()
smb3cli(apply ${W}/notes.txt ${W}/n.ips ${W}/n.nes)
if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli apply: ${not_image}" AND NOT EXISTS ${W}/n.nes))
  fail("apply to a non-image")
endif()

# --- World 9's pointers lead to worlds, not levels --------------------------------
foreach(pointer 0 1)
  smb3cli(render ${D} --world 9 --pointer ${pointer} ${W}/w9.png)
  if(NOT (rc EQUAL 1 AND err STREQUAL "smb3cli render: pointer ${pointer} of world 9 leads to no level: world 9's pointers lead to worlds, not levels\n"))
    fail("render world 9 pointer ${pointer}")
  endif()
  smb3cli(export ${D} --world 9 --pointer ${pointer} ${W}/w9.json)
  if(NOT (rc EQUAL 1 AND err STREQUAL "smb3cli export: pointer ${pointer} of world 9 leads to no level: world 9's pointers lead to worlds, not levels\n"))
    fail("export world 9 pointer ${pointer}")
  endif()
endforeach()
if(NOT (NOT EXISTS ${W}/w9.png AND NOT EXISTS ${W}/w9.json))
  fail("a refused world 9 pointer wrote")
endif()
smb3cli(render ${D} --world 9 ${W}/w9.png)
if(NOT (rc EQUAL 0 AND EXISTS ${W}/w9.png))
  fail("render of world 9's map")
endif()

# --- A display-only field that disagrees is noted, the import goes on ---------------
file(COPY ${D} DESTINATION ${W}/names)
string(REPLACE "\"objectSetName\": \"Hills\"" "\"objectSetName\": \"Desert\"" renamed "${world}")
file(WRITE ${W}/w1-renamed.json "${renamed}")
smb3cli(import ${W}/names/demo.nes ${W}/w1-renamed.json)
if(NOT (rc EQUAL 0 AND err STREQUAL "smb3cli import: '${W}/w1-renamed.json': pointers[1].objectSetName: \"Desert\" does not name objectSet 3 (\"Hills\"); names are only shown, never imported\n"))
  fail("import with a changed name")
endif()

# --- apply refuses an image no command would open again -----------------------------
# An IPS run record of 65,535 bytes at 0xFFFFFE: 16,842,749 bytes.
execute_process(COMMAND sh -c "printf 'PATCH\\377\\377\\376\\000\\000\\377\\377AEOF' > '${W}/far.ips'")
smb3cli(apply ${D} ${W}/far.ips ${W}/far.nes)
if(NOT (rc EQUAL 1 AND NOT EXISTS ${W}/far.nes AND err STREQUAL "smb3cli apply: '${W}/far.ips' makes an image of 16,842,749 bytes, larger than the 16,777,216 bytes (16 MiB) every command reads: nothing was written\n"))
  fail("apply of a result over 16 MiB")
endif()
