"""Scripting for the SMB3 editor: worlds and levels of an image as values, put back
with the editor's rules and saved whole or not at all."""

import os
from typing import Iterable, Iterator, Optional, Union, overload

__version__: str

_Path = Union[str, os.PathLike[str]]

class Error(Exception):
    """The base of the smb3 module's own errors; each carries the message the editor would show."""

class ImageError(Error):
    """The image can't be read, or fails the file check (open it with force=True)."""

class LevelError(Error):
    """No level there: world 9's pointers lead to worlds, a set without levels, a list without an end byte, a list a put moved since the level was read."""

class RoomError(Error):
    """A list or table of the image has no room for what was put; nothing was put."""

class WriteError(Error):
    """A file could not be written (read-only, changed on disk, ...); nothing was written."""

class TextError(Error):
    """JSON text that can't be imported, or a level that can't be exported."""

class PatchError(Error):
    """A patch that can't be made or applied."""

class Object:
    """One object record of a level: its bank (0-7) and type (0x00-0xFF), its column x
    (0-255) and row y (0-31; a level shows rows 0-26) in blocks, and the length byte of
    a 4-byte kind (None for a 3-byte one). Which kinds take a length byte follows the
    level's object set (record_size); put checks it."""

    bank: int
    type: int
    x: int
    y: int
    length: Optional[int]
    def __init__(self, bank: int, type: int, x: int, y: int, length: Optional[int] = None) -> None: ...
    @property
    def size(self) -> int:
        """The bytes the record takes in the image: 4 with a length byte, else 3."""
    def __eq__(self, other: object) -> bool: ...
    def __copy__(self) -> Object: ...
    def __deepcopy__(self, memo: dict) -> Object: ...

class Enemy:
    """One enemy record of a level: its type (0x00-0xFE; 0xFF would end the list), its
    column x and row y in blocks (0-255 each)."""

    type: int
    x: int
    y: int
    def __init__(self, type: int, x: int, y: int) -> None: ...
    def __eq__(self, other: object) -> bool: ...
    def __copy__(self) -> Enemy: ...
    def __deepcopy__(self, memo: dict) -> Enemy: ...

class MapPointer:
    """One map pointer of a world: the square of a level's entrance (row -2 to 13, -2
    and -1 being the two rows above the map; column 0-255 over the whole map, screen *
    16 + column in the screen), the level's object set (0-15) and the file offsets of
    its objects (its header) and its enemy block."""

    row: int
    column: int
    object_set: int
    objects: int
    enemies: int
    def __init__(self, row: int, column: int, object_set: int, objects: int, enemies: int) -> None: ...
    def __eq__(self, other: object) -> bool: ...
    def __copy__(self) -> MapPointer: ...
    def __deepcopy__(self, memo: dict) -> MapPointer: ...

class Sprite:
    """One map sprite of worlds 1-8: its place in pixels over the whole map (x 0-0xFFFF,
    y 0-255; the sprite of map row r stands at y = 32 + 16 r), its type and its item
    (0-255 each)."""

    x: int
    y: int
    type: int
    item: int
    def __init__(self, x: int, y: int, type: int, item: int) -> None: ...
    def __eq__(self, other: object) -> bool: ...
    def __copy__(self) -> Sprite: ...
    def __deepcopy__(self, memo: dict) -> Sprite: ...

class Offsets:
    """The file offsets of a level's header (its objects follow it) and of its enemy block."""

    @property
    def objects(self) -> int: ...
    @property
    def enemies(self) -> int: ...
    def __iter__(self) -> Iterator[int]: ...
    def __eq__(self, other: object) -> bool: ...

class Room:
    """The bytes each list of a level may take where it lies, its end byte included."""

    @property
    def objects(self) -> int: ...
    @property
    def enemies(self) -> int: ...
    def __iter__(self) -> Iterator[int]: ...
    def __eq__(self, other: object) -> bool: ...

class Level:
    """A level as read from an image: its header (a list of 9 bytes), its objects and
    enemies as lists in the order the image holds them, its object set, where it lies
    (offsets) and the bytes each list may take there (room). Changing it changes
    nothing until it is put back with Image.put."""

    @property
    def objects(self) -> list[Object]:
        """The object records, a list of Object."""
    @objects.setter
    def objects(self, records: Iterable[Object]) -> None: ...
    @property
    def enemies(self) -> list[Enemy]:
        """The enemy records, a list of Enemy (none in object set 0)."""
    @enemies.setter
    def enemies(self, records: Iterable[Enemy]) -> None: ...
    @property
    def header(self) -> list[int]:
        """The 9 header bytes, a list: next area, graphic set, palettes, length, ..."""
    @header.setter
    def header(self, values: Iterable[int]) -> None: ...
    @property
    def object_set(self) -> int:
        """The level's object set, 0-15."""
    @property
    def offsets(self) -> Offsets:
        """Where its header and its enemy block lie (file offsets)."""
    @property
    def room(self) -> Room:
        """The bytes each list may take where it lies, end byte included, as read."""
    def __copy__(self) -> Level: ...
    def __deepcopy__(self, memo: dict) -> Level: ...

class World:
    """A world map as read from an image: its number (1-9), its screens, its layout as
    tiles (9 rows, each a bytearray of 16 tiles a screen), its map pointers and map
    sprites (9 in worlds 1-8, none in world 9). A world keeps its number of screens,
    pointers and sprites. Changing it changes nothing until it is put back with
    Image.put."""

    @property
    def number(self) -> int:
        """The world's number, 1-9."""
    @property
    def screens(self) -> int:
        """Its screens of 16 columns, 1-8."""
    @property
    def tiles(self) -> list[bytearray]:
        """The layout: 9 rows, each a bytearray of 16 tiles a screen."""
    @tiles.setter
    def tiles(self, rows: Iterable[Union[bytes, bytearray, Iterable[int]]]) -> None: ...
    @property
    def pointers(self) -> list[MapPointer]:
        """The map pointers, a list of MapPointer."""
    @pointers.setter
    def pointers(self, records: Iterable[MapPointer]) -> None: ...
    @property
    def sprites(self) -> list[Sprite]:
        """The map sprites, a list of Sprite."""
    @sprites.setter
    def sprites(self, records: Iterable[Sprite]) -> None: ...
    def __copy__(self) -> World: ...
    def __deepcopy__(self, memo: dict) -> World: ...

class Image:
    """An image file held in memory: the bytes as read, and every put since applied.
    Reading gives values (World, Level); putting one back changes only the bytes in
    memory; save writes what changed to the file, whole or not at all, and never over
    bytes another program changed since."""

    @staticmethod
    def open(path: _Path, *, force: bool = False) -> Image:
        """Opens the image at `path` after the file check: ImageError with the check's
        message when it can't be read, or when it does not look like the game's image
        (no iNES header, another length) unless force=True. An image that can't be
        written opens read-only."""
    @property
    def path(self) -> str:
        """The image's file."""
    @property
    def read_only(self) -> bool:
        """True when save can't write it."""
    @property
    def warning(self) -> str:
        """What the file check found of an image opened with force=True; '' when it passed."""
    @property
    def modified(self) -> bool:
        """True when the bytes in memory differ from the file as read."""
    def world(self, number: int) -> World:
        """World `number` (1-9) as a World."""
    def level(self, world: int, pointer: int) -> Level:
        """The level behind map pointer `pointer` of world `world`. LevelError for a
        pointer that leads to no level (world 9's lead to worlds)."""
    def level_at(self, objects: int, enemies: int, object_set: int) -> Level:
        """The level whose header lies at file offset `objects` and whose enemy block
        lies at `enemies`, read with object set `object_set`."""
    def levels(self) -> list[tuple[Union[tuple[int, int], Offsets], Level]]:
        """Every known level, each once, as (where, level): the levels the map pointers
        of worlds 1-8 lead to and their chains of next areas. `where` is the first map
        pointer that leads to it, (world, pointer), or for a level reached only as a
        next area its own Offsets."""
    @overload
    def put(self, level: Level) -> None:
        """Puts a level back into the image in memory, as Save writes it (enemies in
        column order), all of it or nothing. A list that takes more bytes than it has
        grows into the bytes the image's free-space file marks free after it, or moves as
        the editor moves it, every known pointer rewritten (see moved): RoomError when it
        finds no room, ValueError naming a record field at fault. A level read before a
        put moved one of its lists is refused (LevelError: read it again); its next-area
        words that name a moved list's old place lead to the new one."""
    @overload
    def put(self, world: World) -> None:
        """Puts a world back into the image in memory, as Save writes it (pointers in
        the order of screen, row and column), all of it or nothing. Map pointers that
        name the old place of a list a put moved since the world was read lead to the
        new one."""
    def save(self) -> None:
        """Writes what changed to the file in one operation, whole or not at all:
        WriteError when the image is read-only, another program changed one of those
        bytes since it was read, or the write fails."""
    def export_json(
        self,
        world: Optional[int] = None,
        pointer: Optional[int] = None,
        *,
        objects: Optional[int] = None,
        enemies: Optional[int] = None,
        object_set: Optional[int] = None,
    ) -> str:
        """The text `smb3cli export` writes: of world `world`, of the level behind its
        map pointer `pointer`, or of the level at objects, enemies and object_set."""
    def import_json(self, text: str) -> list[str]:
        """Puts exported text (of a world or a level) back into the image in memory, as
        `smb3cli import` writes it (a level's lists taking room as put does); TextError
        names the first offending field. Returns the notes on names that no longer name
        their numbers."""
    @property
    def moved(self) -> str:
        """What the last put or import_json moved and which pointers it rewrote, as Save
        says it ('Objects moved 0x1E010 → 0x1E1BB; rewrote world 1 pointer 0'); ''
        when it moved nothing."""
    def render_png(self, path: _Path, world: int, pointer: Optional[int] = None) -> None:
        """Writes the whole map of world `world`, or the whole level behind its map
        pointer `pointer`, as `smb3cli render` draws it, to a PNG file."""
    def __bytes__(self) -> bytes:
        """The bytes of the image in memory, every put applied."""

def make_demo(path: _Path) -> None:
    """Writes a synthetic demo image (393,232 bytes) to `path`, whole or not at all."""

def make_patch(original: _Path, edited: _Path, out: _Path, *, force: bool = False) -> None:
    """Writes a patch from `original` to `edited` to `out`, in the format its name ends
    in (.ips or .bps), as `smb3cli patch` does."""

def apply_patch(original: _Path, patch: _Path, out: _Path, *, force: bool = False) -> None:
    """Writes the image the patch (IPS or BPS) makes of `original` to `out`, as
    `smb3cli apply` does."""

def enemy_name(type: int) -> str:
    """The name of enemy type 0x00-0xFF, as the editor shows it."""

def object_set_name(object_set: int) -> str:
    """The name of object set 0-15 ('Plain')."""

def record_size(object_set: int, bank: int, type: int) -> int:
    """The bytes an object record of that bank and type takes in object set
    `object_set`: 4 for a kind with a length byte, else 3."""

class Footprint:
    """The blocks a record covers, counted from its own block: width columns from it to
    the right and left more to its left, height rows from it downward and top more above
    it."""

    @property
    def width(self) -> int: ...
    @property
    def height(self) -> int: ...
    @property
    def left(self) -> int: ...
    @property
    def top(self) -> int: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

def enemy_footprint(type: int) -> Footprint:
    """The blocks an enemy of type 0x00-0xFF covers around its own, as the editor
    outlines it."""

def bank_of(offset: int) -> Optional[int]:
    """The 8 KB bank of the image that holds file offset `offset` (bank n holds 0x10 +
    0x2000 n to 0x10 + 0x2000 n + 0x1FFF); None inside the iNES header."""

def bank_range(bank: int) -> tuple[int, int]:
    """The first and last file offsets of bank `bank`, both included."""

def object_bank(object_set: int) -> int:
    """The bank that holds the object data of every level of object set `object_set`:
    where the game maps its object pointers."""
