/*
 * Parses JSON by recursive descent into a tree of JsonValue, and quotes text for writing.
 * parseJson makes a Parser for one call; its value method chooses by the next character, and array
 * and object call value again for what they hold. The methods share m_pos, which moves forward as
 * text is read and stands at the fault when fail turns it into a line and column. A false result
 * is handed straight up, so the first fault is the one reported.
 */
#include "textio/json_value.h"

#include <cstdint>

#include "rom/hex.h"

namespace smb3::textio {

// Searches in file order and compares each name. The pointer leads into the members vector, so it
// is no longer valid once that vector grows or the value is destroyed.
const JsonValue* JsonValue::member(std::string_view name) const {
    for (const auto& [key, value] : members)
        if (key == name)
            return &value;
    return nullptr;
}

namespace {

// Depth counts from 0 at the root: a value at depth 64 is still read, one at 65 is refused. Since
// each level is a nested call, this also bounds the use of the stack.
constexpr int kMaxDepth = 64;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits a code point into one to four UTF-8 bytes, six bits in each byte after the first. For
// example 0x20AC takes the third branch and gives E2 82 AC. Surrogates don't arrive here, because
// unicodeEscape joins or refuses them.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

class Parser {
public:
    Parser(std::string_view text, std::string* error) : m_text(text), m_error(error) {}

    std::optional<JsonValue> document() {
        JsonValue v;
        if (!value(v, 0))
            return std::nullopt;
        // One value has been read; only blanks may follow it.
        skipBlanks();
        if (m_pos != m_text.size()) {
            fail("more text after the document");
            return std::nullopt;
        }
        return v;
    }

private:
    // Returns false so that a caller can report and give up in one statement. The position is
    // worked out only here, which spares the normal path the counting.
    bool fail(const std::string& why) {
        if (m_error) {
            int line = 1, column = 1;
            for (size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
                column = m_text[i] == '\n' ? 1 : column + 1;
                line += m_text[i] == '\n';
            }
            *m_error =
                "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + why;
        }
        return false;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The zero at the end matches no JSON syntax, so callers can test a character without asking
    // for the end first. A zero byte in the text looks the same, so atEnd has to tell the two
    // apart where it matters.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }

    void skipBlanks() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    // Checks only the letters of the word. In "truex" the x stays unread and is refused by
    // whatever reads next, as a missing separator or as text after the document.
    bool literal(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word)
            return fail("unknown word");
        m_pos += word.size();
        return true;
    }

    bool value(JsonValue& v, int depth) {
        if (depth > kMaxDepth)
            return fail("nested more than 64 levels deep");
        skipBlanks();
        switch (peek()) {
        case '{':
            return object(v, depth);
        case '[':
            return array(v, depth);
        case '"':
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        case 't':
        case 'f':
            v.kind = JsonValue::Kind::Bool;
            v.boolean = peek() == 't';
            return literal(v.boolean ? "true" : "false");
        // The kind isn't set here: v has to arrive fresh, with its default of Null.
        case 'n':
            return literal("null");
        default:
            if (peek() == '-' || isDigit(peek()))
                return number(v);
            return fail(atEnd() ? "the text ends where a value should be" : "no value here");
        }
    }

    bool digits() {
        if (!isDigit(peek()))
            return fail("a digit should be here");
        while (isDigit(peek()))
            ++m_pos;
        return true;
    }

    bool number(JsonValue& v) {
        const size_t start = m_pos;
        if (peek() == '-')
            ++m_pos;
        // A leading zero must stand alone. In "012" the number ends after the 0, and the 1 then
        // fails as a missing separator or extra text.
        if (peek() == '0')
            ++m_pos;
        else if (!digits())
            return false;
        if (peek() == '.') {
            ++m_pos;
            if (!digits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_pos;
            if (peek() == '+' || peek() == '-')
                ++m_pos;
            if (!digits())
                return false;
        }
        v.kind = JsonValue::Kind::Number;
        // Kept as written, so large whole numbers lose no digits by passing through a double.
        v.text = std::string(m_text.substr(start, m_pos - start));
        return true;
    }

    // Moves past a digit only once it is accepted, so on failure m_pos is at the character that is
    // wrong.
    bool hex4(uint32_t& out) {
        out = 0;
        for (int k = 0; k < 4; ++k, ++m_pos) {
            const int d = rom::hexDigit(peek());
            if (d < 0)
                return fail("\\u needs four hex digits");
            out = out * 16 + static_cast<uint32_t>(d);
        }
        return true;
    }

    bool unicodeEscape(std::string& out) {
        uint32_t cp = 0;
        if (!hex4(cp))
            return false;
        // Code points above 0xFFFF are written as two escapes, a high surrogate followed by a low
        // one; either half alone is refused.
        if (cp >= 0xD800 && cp < 0xDC00) {
            uint32_t low = 0;
            if (m_text.substr(m_pos, 2) != "\\u")
                return fail("a lone high surrogate");
            m_pos += 2;
            if (!hex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return fail("a high surrogate without its low half");
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return fail("a lone low surrogate");
        }
        appendUtf8(out, cp);
        return true;
    }

    bool escape(std::string& out) {
        const char c = peek();
        // At the end of the text this steps one too far; the default branch steps back, which also
        // places the error at the unknown letter.
        ++m_pos;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            return unicodeEscape(out);
        default:
            --m_pos;
            return fail("unknown escape");
        }
    }

    // Must be called with m_pos at the opening quote. Used for values and for member names.
    bool string(std::string& out) {
        ++m_pos; // the opening quote
        out.clear();
        while (true) {
            if (atEnd())
                return fail("the text ends inside a string");
            const char c = peek();
            if (c == '"') {
                ++m_pos;
                return true;
            }
            // The cast matters where char is signed: bytes from 0x80 up would be negative and be
            // refused as control characters. They are copied as they stand, without a check that
            // they form valid UTF-8.
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("a control character inside a string");
            ++m_pos;
            if (c != '\\')
                out += c;
            else if (!escape(out))
                return false;
        }
    }

    // Separator handling shared by arrays and objects: true when the list goes on.
    bool next(char close, bool& more) {
        // Since a comma promises another element, "[1,]" fails in the following call of value,
        // which finds the bracket instead.
        skipBlanks();
        if (peek() == ',') {
            ++m_pos;
            more = true;
            return true;
        }
        if (peek() == close) {
            ++m_pos;
            more = false;
            return true;
        }
        return fail(std::string("',' or '") + close + "' should be here");
    }

    bool array(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Array;
        ++m_pos;
        skipBlanks();
        if (peek() == ']') {
            ++m_pos;
            return true;
        }
        for (bool more = true; more;) {
            // The element is filled in place. The reference stays good, because nested calls add
            // to the element's own lists and not to this one.
            v.items.emplace_back();
            if (!value(v.items.back(), depth + 1) || !next(']', more))
                return false;
        }
        return true;
    }

    bool object(JsonValue& v, int depth) {
        v.kind = JsonValue::Kind::Object;
        ++m_pos;
        skipBlanks();
        if (peek() == '}') {
            ++m_pos;
            return true;
        }
        for (bool more = true; more;) {
            skipBlanks();
            std::string name;
            if (peek() != '"')
                return fail("a field name in quotes should be here");
            const size_t nameAt = m_pos;
            if (!string(name))
                return false;
            // Names are compared after their escapes are decoded, so one name spelled in two ways
            // counts as a duplicate. The position goes back to the name so that the message points
            // there and not behind it.
            if (v.member(name)) {
                m_pos = nameAt;
                return fail("the field \"" + name + "\" comes twice");
            }
            skipBlanks();
            if (peek() != ':')
                return fail("':' should be here");
            ++m_pos;
            JsonValue item;
            if (!value(item, depth + 1))
                return false;
            v.members.push_back({std::move(name), std::move(item)});
            if (!next('}', more))
                return false;
        }
        return true;
    }

    // Only a view: the caller's text has to stay alive while the parser runs.
    std::string_view m_text;
    // May be null, in which case faults are still found but not described.
    std::string* m_error;
    size_t m_pos = 0;
};

} // namespace

std::optional<JsonValue> parseJson(std::string_view text, std::string* error) {
    return Parser(text, error).document();
}

// Escapes what JSON doesn't allow bare in a string: the quote, the backslash and the control
// characters.
std::string jsonQuoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        // Taken as unsigned so that bytes from 0x80 up don't fall under the control character test
        // below; they are passed on unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20) {
            // Below 0x20 two zeros and two digits are enough: byte 0x1B becomes 001b after the u.
            out += "\\u00";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace smb3::textio
