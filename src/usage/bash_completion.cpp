/*
 * Builds a bash completion script as one string, joining fixed shell text with a case for each
 * command of the table. In the script, a case sets the options and may answer for an option's
 * value or an action; otherwise control reaches the shared end, which offers options after a dash
 * and file names for other words.
 */
#include "usage/bash_completion.h"

#include "usage/command_table.h"

namespace smb3::usage {

namespace {

std::string commandNames() {
    std::string out;
    for (const Command& c : commands())
        out += std::string(c.name) + " ";
    return out + "--help -h --version";
}

// One case of the script: the command's options, and the words each option with
// a few values takes.
std::string commandCase(const Command& c) {
    std::string options, values;
    for (const Option& o : c.options) {
        options += std::string(o.name) + " ";
        // An option without a value gets no arm, so the word after it completes as usual.
        if (!o.value.empty())
            values += "            " + std::string(o.name) + ") COMPREPLY=($(compgen -W \"" +
                      std::string(o.choices) + "\" -- \"$cur\")); return ;;\n";
    }
    // Words count from 0 at the program: in "smb3cli cmd a b", word 3 is b.
    const std::string actions =
        c.actions.empty() ? ""
                          : "            [ \"$COMP_CWORD\" -eq 3 ] && [[ $cur != -* ]] && "
                            "COMPREPLY=($(compgen -W \"" +
                                std::string(c.actions) + "\" -- \"$cur\")) && return\n";
    // The space left after each name separates it from --help: one option --x gives "--x --help".
    // The value arms stand before the actions, so at word 3 an option's value wins.
    return "        " + std::string(c.name) + ")\n            options=\"" + options + "--help\"\n" +
           (values.empty() ? "" : "            case $prev in\n" + values + "            esac\n") +
           actions + "            ;;\n";
}

} // namespace

std::string cliBashCompletion() {
    std::string cases;
    for (const Command& c : commands())
        if (c.name != "help")
            cases += commandCase(c);
    return "# bash completion for smb3cli, made from its table of commands\n"
           "_smb3cli() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} options\n"
           "    if [ \"$COMP_CWORD\" -eq 1 ]; then\n"
           "        COMPREPLY=($(compgen -W \"" +
           commandNames() +
           "\" -- \"$cur\"))\n"
           "        return\n"
           "    fi\n"
           "    case ${COMP_WORDS[1]} in\n"
           "        help)\n"
           "            [ \"$COMP_CWORD\" -eq 2 ] && COMPREPLY=($(compgen -W \"" +
           commandNames() +
           "\" -- \"$cur\"))\n"
           "            return ;;\n" +
           cases +
           "        *) return ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -o filenames -F _smb3cli smb3cli\n";
}

} // namespace smb3::usage
