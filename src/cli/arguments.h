#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "usage/command_table.h"

namespace smb3::cli {

// The words after the command, sorted by the command's entry in the command table:
// its options (with their values) and the other words in their order.
class Arguments {
public:
    const std::vector<std::string>& words() const { return m_words; }
    const std::string& word(size_t i) const { return m_words[i]; }
    size_t count() const { return m_words.size(); }
    bool has(std::string_view option) const { return m_options.contains(std::string(option)); }
    // The value given to an option, or nothing when the option was not given.
    std::optional<std::string> value(std::string_view option) const;
    bool force() const { return has("--force"); }

    void addWord(std::string word) { m_words.push_back(std::move(word)); }
    bool addOption(std::string name, std::string value) {
        return m_options.emplace(std::move(name), std::move(value)).second;
    }

private:
    std::vector<std::string> m_words;
    std::map<std::string, std::string, std::less<>> m_options;
};

// Sorts the words of a command line; nullopt with the fault in `fault` (an unknown
// option, an option given twice or without its value, a missing or extra word). "--"
// ends the options: every word after it is no option.
std::optional<Arguments> parseArguments(const usage::Command& command,
                                        const std::vector<std::string>& words, std::string& fault);

// True when a word of the command line asks for help (--help or -h, before any "--").
bool asksForHelp(const std::vector<std::string>& words);

// The number a word gives, as the commands write them: a world, pointer or object set
// in decimal (or hex after "0x"); a file offset in hex, "0x" or not, at most 0x7FFFFFFF.
std::optional<int64_t> countValue(std::string_view text);
std::optional<int32_t> offsetValue(std::string_view text);

// The value of a counting option from `min` to `max`: nullopt when it was not given,
// and with a usage fault in `fault` when it is no such number.
std::optional<int64_t> countOption(const Arguments& args, std::string_view option, int64_t min,
                                   int64_t max, std::string& fault);

} // namespace smb3::cli
