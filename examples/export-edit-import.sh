#!/bin/sh
# Exports world 1 of an image as JSON text, changes one map tile in the text, imports
# it back and checks that a new export gives the edited text again.
#     sh export-edit-import.sh IMAGE [SMB3CLI]
# It writes world1.json, world1-edited.json and world1-again.json in the current folder.
set -eu
image=$1
smb3cli=${2:-smb3cli}
"$smb3cli" export "$image" --world 1 world1.json
# Row 1 of the map's first screen: its fourth tile becomes 50.
sed 's/"B4 42 42 42 42 42 42 BB/"B4 42 42 50 42 42 42 BB/' world1.json >world1-edited.json
diff world1.json world1-edited.json || true
"$smb3cli" import "$image" world1-edited.json
"$smb3cli" export "$image" --world 1 world1-again.json
cmp world1-edited.json world1-again.json
echo "world 1 of $image now has tile 50 at row 1, column 3"
