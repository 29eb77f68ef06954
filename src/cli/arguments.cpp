/*
 * Sorts the words after a command into options and plain words, as the command's table entry
 * allows, and turns number texts into values. parseArguments walks the words once and can judge
 * the count of plain words only after the last one. The lookups then work on the finished
 * Arguments. Faults come back as text for the caller to print; nothing here writes to a stream.
 */
#include "cli/arguments.h"

#include <cstdint>

#include "rom/hex.h"
#include "rom/short_text.h"

namespace smb3::cli {

std::optional<std::string> Arguments::value(std::string_view option) const {
    const auto it = m_options.find(option);
    if (it == m_options.end())
        return std::nullopt;
    return it->second;
}

namespace {

bool isOptionWord(const std::string& word) {
    // A lone "-" is a plain word, while "-5" counts as an option unless "--" came before it.
    return word.size() > 1 && word[0] == '-';
}

// The fault of a count of words outside what the command takes.
std::string countFault(const usage::Command& command, const std::vector<std::string>& words) {
    // Needs a count that is really out of range. With one word given and two required,
    // arguments[1] names the first missing one; with two allowed and three given, words[2] is the
    // first extra.
    const size_t given = words.size();
    if (given < static_cast<size_t>(command.requiredArguments))
        return "missing " + std::string(command.arguments[given]);
    return "extra argument '" + rom::shortened(words[command.arguments.size()]) + "'";
}

} // namespace

std::optional<Arguments> parseArguments(const usage::Command& command,
                                        const std::vector<std::string>& words, std::string& fault) {
    Arguments args;
    std::vector<std::string> plain;
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (optionsEnded || !isOptionWord(w)) {
            plain.push_back(w);
            continue;
        }
        if (w == "--") {
            optionsEnded = true;
            continue;
        }
        const usage::Option* option = usage::findOption(command, w);
        if (!option) {
            fault = "unknown option '" + rom::shortened(w) + "'";
            return std::nullopt;
        }
        std::string value;
        if (!option->value.empty()) {
            if (i + 1 == words.size()) {
                fault = "option '" + w + "' needs a value (" + std::string(option->value) + ")";
                return std::nullopt;
            }
            // The next word is taken as the value even if it starts with a dash, and the step of i
            // keeps the loop from sorting it again.
            value = words[++i];
        }
        if (!args.addOption(w, value)) {
            fault = "option '" + w + "' is given twice";
            return std::nullopt;
        }
    }
    if (plain.size() < static_cast<size_t>(command.requiredArguments) ||
        plain.size() > command.arguments.size()) {
        fault = countFault(command, plain);
        return std::nullopt;
    }
    for (std::string& w : plain)
        args.addWord(std::move(w));
    return args;
}

bool asksForHelp(const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        if (w == "--")
            return false;
        if (w == "--help" || w == "-h")
            return true;
    }
    return false;
}

std::optional<int64_t> countValue(std::string_view t) {
    return rom::hasHexPrefix(t) ? rom::parseDigits(t.substr(2), 16, 8) : rom::parseDigits(t, 10, 8);
}

std::optional<int32_t> offsetValue(std::string_view t) {
    const auto value = rom::parseDigits(rom::hasHexPrefix(t) ? t.substr(2) : t, 16, 8);
    // Tested before the cast: 0x80000000 is one above INT32_MAX and would not fit the result.
    if (!value || *value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<int64_t> countOption(const Arguments& args, std::string_view option, int64_t min,
                                   int64_t max, std::string& fault) {
    const auto text = args.value(option);
    // An option not given leaves `fault` untouched, so callers start with an empty `fault` and
    // test that, not the result, to tell absent from wrong.
    if (!text)
        return std::nullopt;
    const auto value = countValue(*text);
    if (value && *value >= min && *value <= max)
        return value;
    // A maximum of a million or more is left out of the message, which then says just "a number".
    const bool bounded = max < 1000000;
    fault = std::string(option) + " takes " +
            (bounded ? "a number from " + std::to_string(min) + " to " + std::to_string(max)
                     : std::string("a number")) +
            ", not '" + rom::shortened(*text) + "'";
    return std::nullopt;
}

} // namespace smb3::cli
