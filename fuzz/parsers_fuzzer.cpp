// Every reader of text a user or a file can hand the program. The first byte picks
// the reader by its letter; the rest is its text:
//   S  the settings file: read, written back, read again (the same settings return)
//   H  typed hexadecimal (hexValue), and its value printed and read again
//   N  a settings number (leadingNumber), printed and read again
//   P  the picture notation, written into an object picture table
//   A  the address dialog's two typed addresses (lines 1 and 2), then OK
//   E  the header dialog: 9 header bytes, then its two typed addresses, then OK
//   J  exported text: read as JSON and, when it reads, imported into the demo image
//   C  the emulator command, split into words: each word quoted again (in single
//      quotes, and in double quotes) and the words joined by blanks split into the
//      same words; the image's path then takes the place of "%f" or comes last
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_image.h"
#include "launch/command_words.h"
#include "launch/emulator_command.h"
#include "level/address_dialog.h"
#include "level/four_byte_table.h"
#include "level/header_dialog.h"
#include "objpics/pic_notation.h"
#include "require.h"
#include "rom/hex.h"
#include "rom/offsets.h"
#include "scratch.h"
#include "shell/settings.h"
#include "textio/json_value.h"
#include "textio/text_import.h"
#include "worldmap/catalogues.h"

namespace {

using namespace smb3;

void require(bool holds, const char* what) {
    fuzz::require(holds, "parsers", what);
}

struct ParserTarget {
    fuzz::Scratch scratch;
    objpics::ObjPicTable pictures;
    rom::RomFile demo = demoFile(scratch);
    level::FourByteTable fourByteTable = readFourByteTable();

    static rom::RomFile demoFile(const fuzz::Scratch& scratch) {
        const std::vector<uint8_t> image = demo::buildDemoImage();
        return *rom::RomFile::open(scratch.write("demo.nes", image), nullptr);
    }
    static level::FourByteTable readFourByteTable() {
        level::FourByteTable t{};
        level::initFourByteTable(t);
        return t;
    }
};

// The first `count` lines of a text; missing lines are empty.
std::vector<std::string> lines(std::string_view text, size_t count) {
    std::vector<std::string> out(count);
    for (size_t i = 0; i < count && !text.empty(); ++i) {
        const size_t end = std::min(text.find('\n'), text.size());
        out[i] = std::string(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

bool sameSettings(const shell::Settings& a, const shell::Settings& b) {
    return a.lastFileName == b.lastFileName && a.startMapNumber == b.startMapNumber &&
           a.viewMapSprites == b.viewMapSprites && a.viewLevelBackg == b.viewLevelBackg &&
           a.zoom == b.zoom;
}

void settingsFile(ParserTarget& t, std::span<const uint8_t> bytes) {
    const std::string file = t.scratch.write("Tarnek.ini", bytes);
    const shell::Settings read = shell::readSettings(file);
    shell::writeSettings(file, read);
    require(sameSettings(shell::readSettings(file), read),
            "settings written back read differently");
}

void hexText(std::string_view text) {
    const int32_t value = rom::hexValue(std::string(text));
    require(value >= 0, "hexval gave a negative value");
    require(rom::hexValue(rom::hex(value)) == value, "hexval(hex(v)) differs from v");
    require(rom::hexValue(rom::hexPadded(value, 8)) == value, "hexval(hexpad(v)) differs from v");
}

void numberText(std::string_view text) {
    const long long value = shell::leadingNumber(std::string(text));
    require(shell::leadingNumber(shell::formatNumber(value)) == value,
            "a printed settings number reads differently");
}

void pictureText(ParserTarget& t, std::string_view text) {
    try {
        objpics::writePictures(t.pictures, text);
    } catch (const objpics::NotationError&) {
    }
}

void addressDialog(std::string_view text) {
    const auto typed = lines(text, 2);
    level::AddressDialog dialog(level::AddressDialogKind::EnterLevel, {0x1E010, 0xC100, 1}, true,
                                {});
    dialog.find("ad0")->text = typed[0];
    dialog.find("ad1")->text = typed[1];
    const int32_t objectOfs = dialog.objectFileOffset();
    const int32_t base = rom::offsetTables().objectSetBanks[1];
    require(objectOfs >= base + 16 && objectOfs <= base + 16 + 0xFFFF,
            "an object address left its set's pointer range");
    dialog.ok();
}

void headerDialog(std::span<const uint8_t> bytes) {
    level::HeaderBytes header{};
    const size_t n = std::min(bytes.size(), header.size());
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), header.begin());
    bytes = bytes.subspan(n);
    const auto typed = lines({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, 2);
    level::HeaderDialog dialog(header, true, {});
    dialog.find("ad0")->text = typed[0];
    dialog.changed("ad0");
    dialog.find("ad1")->text = typed[1];
    dialog.changed("ad1");
    dialog.ok();
}

// The patch is dropped: what is looked for is a fault of the reader or the importers.
void exportedText(const ParserTarget& t, std::string_view text) {
    std::string error;
    const auto doc = textio::parseJson(text, &error);
    require(doc || error.starts_with("line "), "a JSON fault without its line");
    if (!doc)
        return;
    error.clear();
    const auto patch = textio::importText(text, t.demo, t.fourByteTable, error);
    require(patch || !error.empty(), "an import refused without a reason");
}

std::string singleQuoted(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string doubleQuoted(const std::string& word) {
    std::string out = "\"";
    for (char c : word) {
        if (c == '$' || c == '`' || c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// The words quoted by `quote`, joined by blanks.
template <class Quote> std::string joined(const std::vector<std::string>& words, Quote quote) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " \t") + quote(w);
    return out;
}

void emulatorCommand(std::string_view text) {
    std::string error;
    const auto words = launch::splitCommandWords(text, &error);
    if (!words) {
        require(!error.empty(), "a refused command gave no reason");
        return;
    }
    for (auto* quote : {&singleQuoted, &doubleQuoted})
        require(launch::splitCommandWords(joined(*words, quote), nullptr) == words,
                "quoted words split into other words");
    const std::string path = "/images/a b.nes";
    const auto arguments = launch::argumentsFor({"", *words}, path);
    bool holdsPath = false;
    for (size_t i = 1; i < words->size(); ++i)
        holdsPath = holdsPath || (*words)[i].find(launch::kImagePathWord) != std::string::npos;
    require(arguments.size() == words->size() + (holdsPath ? 0 : 1),
            "the image's path was put in a wrong number of times");
    require(holdsPath || arguments.back() == path, "the image's path did not come last");
}

void runParser(std::span<const uint8_t> data) {
    static ParserTarget target;
    if (data.empty())
        return;
    const std::span<const uint8_t> bytes = data.subspan(1);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (data[0]) {
    case 'S':
        return settingsFile(target, bytes);
    case 'H':
        return hexText(text);
    case 'N':
        return numberText(text);
    case 'P':
        return pictureText(target, text);
    case 'A':
        return addressDialog(text);
    case 'E':
        return headerDialog(bytes);
    case 'J':
        return exportedText(target, text);
    case 'C':
        return emulatorCommand(text);
    default:
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    runParser({data, size});
    return 0;
}
