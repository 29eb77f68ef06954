/*
 * Turns the profile file's text into Settings and back. readSettings reads the file once and
 * brings the map number, zoom and window sides into range, so a missing file still gives usable
 * settings. writeSettings gathers its entries first and hands them over for a single write. Flags
 * are written as -1 or 0, and any nonzero number reads as true; the blank formatNumber puts first
 * is skipped by leadingNumber.
 */
#include "shell/settings.h"

#include <algorithm>
#include <climits>

#include "shell/profile_file.h"
#include "shell/recent_images.h"

namespace smb3::shell {

long long leadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tested before multiplying, so the sum can't overflow: after 922337203685477580 a digit 7
        // still fits and gives LLONG_MAX exactly, while an 8 saturates. Negating is then fine too,
        // as the lowest result is -LLONG_MAX.
        if (value > (LLONG_MAX - digit) / 10) {
            value = LLONG_MAX; // saturate: a very long number is just very large
            break;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::string formatNumber(long long value) {
    return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

std::string settingsFilePath(const std::string& settingsDir) {
    return settingsDir + "Tarnek.ini";
}

namespace {

constexpr long long kLargestWindowSide = 100000;

// A window side as kept: a number of pixels, 0 (none kept) for anything below 1.
int windowSide(const std::string& text) {
    const long long v = leadingNumber(text);
    // The limit comes before the cast, so even a saturated number fits an int: "250000" gives
    // 100000, "-5" gives 0.
    return v < 1 ? 0 : static_cast<int>(std::min(v, kLargestWindowSide));
}

} // namespace

Settings readSettings(const std::string& file) {
    Settings s;
    const ProfileFile ini = ProfileFile::read(file);
    const std::string name = ini.value("Load", "Filename");
    if (!name.empty())
        s.lastFileName = name;
    // A missing key reads as 0 and so becomes map 1; "12" becomes 9.
    s.startMapNumber = static_cast<int>(
        std::clamp(leadingNumber(ini.value("Options", "StartMapNumber")), 1LL, 9LL));
    s.viewMapSprites = leadingNumber(ini.value("Options", "ViewMapSprites")) != 0;
    s.viewLevelBackg = leadingNumber(ini.value("Options", "ViewLevelBackg")) != 0;
    const std::string ask = ini.value("Options", "AskUnsaved");
    // This option is on by default, so a missing key must not pass through leadingNumber, whose 0
    // would turn it off.
    s.askUnsaved = ask.empty() || leadingNumber(ask) != 0;
    s.zoom = static_cast<int>(std::clamp(leadingNumber(ini.value("Options", "Zoom")), 1LL, 4LL));
    s.enemyLabels = leadingNumber(ini.value("Options", "EnemyLabels")) != 0;
    // Empty places are skipped, so gaps close: with only Recent1 and Recent3 set, the list has two
    // entries.
    for (size_t i = 0; i < kRecentImages; ++i)
        if (std::string recent = ini.value("Load", recentKey(i)); !recent.empty())
            s.recentImages.push_back(std::move(recent));
    s.emulatorCommand = ini.value("Options", "Emulator");
    s.windowWidth = windowSide(ini.value("Options", "WindowWidth"));
    s.windowHeight = windowSide(ini.value("Options", "WindowHeight"));
    return s;
}

std::optional<std::string> writeSettings(const std::string& file, const Settings& s) {
    std::vector<ProfileEntry> entries{
        {"Load", "Filename", s.lastFileName},
        {"Options", "StartMapNumber", formatNumber(s.startMapNumber)},
        {"Options", "ViewMapSprites", formatNumber(s.viewMapSprites ? -1 : 0)},
        {"Options", "ViewLevelBackg", formatNumber(s.viewLevelBackg ? -1 : 0)},
        {"Options", "Zoom", formatNumber(s.zoom)},
        {"Options", "AskUnsaved", formatNumber(s.askUnsaved ? -1 : 0)}};
    // The sides go together or not at all: 800 by 0 adds neither entry, and sizes already in the
    // file stay.
    if (s.windowWidth > 0 && s.windowHeight > 0) {
        entries.push_back({"Options", "WindowWidth", formatNumber(s.windowWidth)});
        entries.push_back({"Options", "WindowHeight", formatNumber(s.windowHeight)});
    }
    entries.push_back({"Options", "EnemyLabels", formatNumber(s.enemyLabels ? -1 : 0)});
    // Every place is written, an empty one too, so that no older entry outlives the list.
    for (size_t i = 0; i < kRecentImages; ++i)
        entries.push_back(
            {"Load", recentKey(i), i < s.recentImages.size() ? s.recentImages[i] : ""});
    std::string why;
    if (writeiniAll(file, entries, &why))
        return std::nullopt;
    return "The settings could not be written to '" + file + "': " + why +
           ". The settings file was left as it was; the options of this session are lost.";
}

} // namespace smb3::shell
