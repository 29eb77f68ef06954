cmake_minimum_required(VERSION 3.20)
# smb3cli space and free as a user meets them: the demo's free-space file, marks added,
# merged, split and refused (status 1, one line, the file unchanged), a malformed file,
# and the file check with --force.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
include(${CMAKE_CURRENT_LIST_DIR}/blackbox_steps.cmake)
set(W ${WORK})

set(D ${W}/x.nes)
set(F ${W}/x.nes.free.json)

# --- make-demo marks the bytes after the last list of each bank ----------------------
smb3cli(make-demo ${D})
file(READ ${F} text)
if(NOT (rc EQUAL 0 AND text MATCHES "^{\"free\": \\[\n  {\"from\": \"0xC2AF\", \"to\": \"0xE00F\"},\n"))
  fail("make-demo's free-space file: ${text}")
endif()
smb3cli(free ${D})
if(NOT (rc EQUAL 0 AND out MATCHES "^free 0xC2AF-0xE00F \\(7521 bytes\\)\nfree 0x1A088-0x1C00F \\(8072 bytes\\)\n"
        AND out MATCHES "\nfree 0x1E1BB-0x2000F \\(7765 bytes\\)\n"))
  fail("free lists the demo's marks")
endif()

# --- remove splits a mark, add merges marks that overlap or touch ---------------------
smb3cli(free ${D} remove 0x1E1BB 2000F)
smb3cli(free ${D} add 1F000 0x1F0FF)
smb3cli(free ${D})
if(NOT (rc EQUAL 0 AND out MATCHES "\nfree 0x1F000-0x1F0FF \\(256 bytes\\)\nfree 0x200BC"))
  fail("a mark added alone")
endif()
smb3cli(free ${D} add 1F100 1F1FF)
smb3cli(free ${D} add 1EF00 1F010)
smb3cli(free ${D} remove 1F080 1F08F)
smb3cli(free ${D})
if(NOT (rc EQUAL 0 AND out MATCHES "\nfree 0x1EF00-0x1F07F \\(384 bytes\\)\nfree 0x1F090-0x1F1FF \\(368 bytes\\)\nfree 0x200BC"))
  fail("marks merged and split")
endif()

smb3cli(space ${D})
if(NOT (rc EQUAL 0 AND err STREQUAL "" AND out MATCHES
        "\nbank 0x1E010-0x2000F: 3 lists 427 bytes, free 752, unclaimed 7013\n  0x1E010-0x1E127 objects world 1 pointer 0, world 4 pointer 1\n"
        AND out MATCHES "\n  0x1E1BB-0x1EEFF unclaimed\n  0x1EF00-0x1F07F free\n  0x1F080-0x1F08F unclaimed\n"))
  fail("space")
endif()

# --- add refuses, one line, the file unchanged ---------------------------------------
file(SHA256 ${F} before)
set(refusals
  "1F200@1F1FF|the start 0x1F200 is after the end 0x1F1FF"
  "60000@60010|0x60000-0x60010 lies outside the file \\(0x0-0x6000F\\)"
  "1E000@1E100|0x1E000-0x1E100 crosses the end of bank 0x1C010-0x1E00F"
  "1E100@1E1FF|0x1E100-0x1E1FF overlaps objects at 0x1E010-0x1E127 \\(world 1 pointer 0, world 4 pointer 1\\)"
)
foreach(case ${refusals})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 range)
  list(GET parts 1 wanted)
  string(REPLACE "@" ";" range "${range}")
  smb3cli(free ${D} add ${range})
  file(SHA256 ${F} after)
  if(NOT (rc EQUAL 1 AND out STREQUAL "" AND err MATCHES "^smb3cli free: ${wanted}\n$" AND after STREQUAL before))
    fail("free add ${range}")
  endif()
endforeach()
foreach(words "add;1" "frob;1;2" "add;zz;1")
  smb3cli(free ${D} ${words})
  if(NOT (rc EQUAL 2 AND err MATCHES "^smb3cli free: "))
    fail("free ${words}")
  endif()
endforeach()

# --- a malformed file: reported, nothing free, never overwritten ---------------------
file(WRITE ${F} "{\"free\": [{\"from\": \"0x1F000\"}]}")
file(SHA256 ${F} before)
set(fault "File '${F}': free\\[0\\].to: missing")
smb3cli(free ${D})
if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli free: ${fault}\n$"))
  fail("free on a malformed file")
endif()
smb3cli(space ${D})
if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli space: ${fault}; nothing counts as free\n$"
        AND out MATCHES "\nbank 0x1E010-0x2000F: 3 lists 427 bytes, free 0, unclaimed 7765\n"))
  fail("space on a malformed file")
endif()
foreach(action add remove)
  smb3cli(free ${D} ${action} 1F000 1F0FF)
  file(SHA256 ${F} after)
  if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli free: ${fault}; the file was left as it is\n$"
          AND after STREQUAL before))
    fail("free ${action} over a malformed file")
  endif()
endforeach()

# --- an image that fails the file check, and --force ---------------------------------
file(COPY ${D} DESTINATION ${W}/copy)
file(RENAME ${W}/copy/x.nes ${W}/headerless.nes)
execute_process(COMMAND sh -c "printf 'XXXX' | dd of='${W}/headerless.nes' bs=1 seek=0 conv=notrunc status=none")
foreach(change add remove)
  smb3cli(free ${W}/headerless.nes ${change} 1F000 1F0FF)
  if(NOT (rc EQUAL 1 AND err MATCHES "^smb3cli free: [^\n]*it has no iNES header[^\n]* Nothing was written; give --force to write to it all the same\\.\n$" AND NOT EXISTS ${W}/headerless.nes.free.json))
    fail("free ${change} on a headerless image")
  endif()
endforeach()
smb3cli(free ${W}/headerless.nes)
if(NOT (rc EQUAL 1 AND err MATCHES "it has no iNES header[^\n]* Give --force to read it all the same\\.\n$"))
  fail("free (the list) on a headerless image")
endif()
smb3cli(free ${W}/headerless.nes add 1F000 1F0FF --force)
if(NOT (rc EQUAL 0 AND EXISTS ${W}/headerless.nes.free.json))
  fail("free add --force")
endif()

# --- import: a level that grows moves into the free part, every pointer rewritten ----
set(G ${W}/grow.nes)
smb3cli(make-demo ${G})
file(COPY_FILE ${G} ${W}/grow-original.nes)
smb3cli(export ${G} --world 1 --pointer 0 ${W}/level.json)
file(READ ${W}/level.json level)
string(JSON count LENGTH "${level}" objects)
foreach(k RANGE 2)
  math(EXPR at "${count} + ${k}")
  string(JSON level SET "${level}" objects ${at} "{\"bank\": 0, \"type\": 13, \"x\": ${k}, \"y\": 5}")
endforeach()
file(WRITE ${W}/grown.json "${level}")
smb3cli(import ${G} ${W}/grown.json)
if(NOT (rc EQUAL 0 AND err STREQUAL "" AND out STREQUAL
        "Objects moved 0x1E010 → 0x1E1BB; rewrote world 1 pointer 0, world 4 pointer 1\n"))
  fail("import of a level that moves")
endif()
smb3cli(space ${G})
if(NOT (rc EQUAL 0 AND out MATCHES
        "\n  0x1E010-0x1E127 unclaimed\n.*\n  0x1E1BB-0x1E2DB objects world 1 pointer 0, world 4 pointer 1\n"))
  fail("space after the import")
endif()
# Without free bytes the same text is refused, the image unchanged.
file(COPY_FILE ${W}/grow-original.nes ${G})
file(WRITE ${G}.free.json "{\"free\": []}")
smb3cli(import ${G} ${W}/grown.json)
file(SHA256 ${G} now)
file(SHA256 ${W}/grow-original.nes was)
if(NOT (rc EQUAL 1 AND out STREQUAL "" AND now STREQUAL was AND err MATCHES
        "^smb3cli import: '[^']*grown.json': objects\\[86\\]: doesn't fit: no room: 274 bytes needed, 271 in place, no free part in the bank 0x1E010-0x2000F\n$"))
  fail("import without room")
endif()
