/*
 * Splits a command line in a single pass over the text. The main loop takes one character and
 * either ends the word, adds to it, or hands over to a quote or backslash handler, which moves the
 * shared position past what it used. A word is tracked by its text and by a separate flag, since
 * an empty quoted word has no text but still counts.
 */
#include "launch/command_words.h"

namespace smb3::launch {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool escapableInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\' || c == '\n';
}

class Splitter {
public:
    explicit Splitter(std::string_view text) : m_text(text) {}

    std::optional<std::vector<std::string>> words(std::string* error) {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            bool closed = true;
            if (isBlank(c))
                endWord();
            else if (c == '\'')
                closed = singleQuoted();
            else if (c == '"')
                closed = doubleQuoted();
            else if (c == '\\')
                backslash();
            else
                add(c);
            // c still holds the opening quote, so the message names the right kind. The caller may
            // pass a null error.
            if (!closed) {
                if (error)
                    *error = std::string("the command has a ") + c + " that is never closed";
                return std::nullopt;
            }
        }
        // The last word has no blank after it, so it is stored here; after trailing blanks this
        // adds nothing.
        endWord();
        return m_words;
    }

private:
    void add(char c) {
        m_word += c;
        m_inWord = true;
    }
    void endWord() {
        // Tests the flag, not the text: runs of blanks yield no words, while '' yields an empty
        // one.
        if (m_inWord)
            m_words.push_back(m_word);
        m_word.clear();
        m_inWord = false;
    }

    void backslash() {
        if (m_pos >= m_text.size()) {
            add('\\'); // a backslash at the very end stands for itself
            return;
        }
        const char next = m_text[m_pos++];
        if (next == '\n')
            return; // a line continuation
        add(next);
    }

    bool singleQuoted() {
        // Set before any text is read so that empty quotes count. The word isn't ended at the
        // closing quote, so a'b c'd gives "ab cd".
        m_inWord = true;
        const size_t close = m_text.find('\'', m_pos);
        if (close == std::string_view::npos)
            return false;
        m_word.append(m_text.substr(m_pos, close - m_pos));
        m_pos = close + 1;
        return true;
    }

    bool doubleQuoted() {
        m_inWord = true;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"')
                return true;
            // Before any other character the backslash is kept as text: "a\qb" stays a\qb, while
            // "a\$b" becomes a$b. An escaped line feed vanishes together with its backslash.
            if (c == '\\' && m_pos < m_text.size() && escapableInDoubleQuotes(m_text[m_pos])) {
                const char escaped = m_text[m_pos++];
                if (escaped != '\n')
                    m_word += escaped;
            } else {
                m_word += c;
            }
        }
        return false;
    }

    std::string_view m_text;
    size_t m_pos = 0;
    std::vector<std::string> m_words;
    std::string m_word;
    bool m_inWord = false;
};

} // namespace

std::optional<std::vector<std::string>> splitCommandWords(std::string_view command,
                                                          std::string* error) {
    return Splitter(command).words(error);
}

} // namespace smb3::launch
