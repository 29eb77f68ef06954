/*
 * Routes the making and applying of patches to the IPS or BPS code. For making, the caller names
 * the format, which can be taken from a file name's ending; for applying, the patch's own first
 * bytes decide, so a misnamed patch still reaches the right code.
 */
#include "patch/patch_format.h"

#include <algorithm>
#include <cctype>

#include "patch/bps.h"
#include "patch/fail.h"
#include "patch/ips.h"

namespace smb3::patch {

namespace {

// `ending` must be given in lower case, since only the path's characters are lowered: "GAME.IPS"
// matches ".ips".
bool endsWith(const std::string& path, const std::string& ending) {
    // With a shorter path, the comparison would start before the path's first character.
    if (path.size() < ending.size())
        return false;
    return std::equal(
        ending.begin(), ending.end(), path.end() - ending.size(),
        [](char wanted, char c) { return std::tolower(static_cast<unsigned char>(c)) == wanted; });
}

bool startsWith(std::span<const uint8_t> bytes, std::string_view magic) {
    // The length is tested first, so a patch shorter than the magic isn't read past its end.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

} // namespace

std::optional<PatchFormat> formatOfPatchName(const std::string& path) {
    if (endsWith(path, ".ips"))
        return PatchFormat::Ips;
    if (endsWith(path, ".bps"))
        return PatchFormat::Bps;
    return std::nullopt;
}

std::optional<PatchFormat> formatOfPatchBytes(std::span<const uint8_t> patch) {
    if (startsWith(patch, kIpsMagic))
        return PatchFormat::Ips;
    if (startsWith(patch, kBpsMagic))
        return PatchFormat::Bps;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> makePatch(PatchFormat format, std::span<const uint8_t> original,
                                              std::span<const uint8_t> edited, std::string* error) {
    if (format == PatchFormat::Ips)
        return makeIps(original, edited, error);
    // makeBps takes any two lengths and reports no failure, so `error` stays untouched here.
    return makeBps(original, edited);
}

std::optional<std::vector<uint8_t>> applyPatch(std::span<const uint8_t> source,
                                               std::span<const uint8_t> patch, std::string* error) {
    const auto format = formatOfPatchBytes(patch);
    if (!format) {
        fail(error, "This is neither an IPS patch (\"PATCH\") nor a BPS patch (\"BPS1\").");
        return std::nullopt;
    }
    if (*format == PatchFormat::Ips)
        return applyIps(source, patch, error);
    return applyBps(source, patch, error);
}

} // namespace smb3::patch
