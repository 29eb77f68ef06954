#include "textio/json_value.h"

#include <cstddef>
#include <iterator>
#include <unordered_set>

#include <nlohmann/json.hpp>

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

constexpr int kMaxDepth = 64;
constexpr const char* kTooDeep = "nested more than 64 levels deep";

// A fault of the text: its byte offset and what is wrong there.
struct Fault {
    size_t offset = 0;
    std::string why;
};

// Walks the text for nlohmann's reader, one byte at a time, and leaves how far the
// reader has read in `*furthest`: the tree builder learns from it where a member name
// or bracket stands.
struct TrackingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char** furthest = nullptr;

    reference operator*() const { return *at; }
    TrackingIterator& operator++() {
        *furthest = ++at;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at == other.at; }
};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Where the string whose closing quote is at `close` opens: the nearest quote before
// it that no backslash escapes (an even run of backslashes before it).
size_t openingQuote(std::string_view text, size_t close) {
    for (size_t i = close; i-- > 0;) {
        if (text[i] != '"')
            continue;
        size_t slashes = 0;
        while (slashes < i && text[i - 1 - slashes] == '\\')
            ++slashes;
        if (slashes % 2 == 0)
            return i;
    }
    return 0;
}

// Where a token that ends at `end` starts, nlohmann's echo of it being `token` (control
// characters shown as "<U+XXXX>").
size_t tokenStart(std::string_view text, size_t end, const std::string& token) {
    size_t shown = 0, start = end;
    while (shown < token.size() && start > 0) {
        shown += static_cast<unsigned char>(text[start - 1]) <= 0x1F ? 8 : 1;
        --start;
    }
    return start;
}

bool isLiteralBeginning(std::string_view s) {
    for (std::string_view word : {"true", "false", "null"})
        if (s.size() < word.size() && startsWith(word, s))
            return true;
    return false;
}

// Where a word refused as no literal starts: the beginning of "true", "false" or
// "null" read before the mismatching byte (none when the text ended), else that byte.
size_t wordStart(std::string_view text, size_t position) {
    const size_t end = std::min(position, text.size());
    const size_t mismatch = end - (position > text.size() ? 0 : 1);
    for (size_t k = 1; k <= 4 && k <= mismatch; ++k)
        if (isLiteralBeginning(text.substr(mismatch - k, k)))
            return mismatch - k;
    return end > 0 ? end - 1 : 0;
}

// nlohmann's parse error taken apart: "syntax error while parsing CONTEXT - LEXER
// MESSAGE; last read: 'TOKEN'; expected X" or "... - unexpected TOKEN NAME; expected X".
struct LibraryFault {
    std::string context;
    std::string lexer;      // empty when a whole token came where it may not
    std::string unexpected; // that token's name
    std::string expected;
};

LibraryFault takeApart(const std::string& what, const std::string& token) {
    LibraryFault f;
    const std::string lead = "syntax error while parsing ";
    const size_t at = what.find(lead);
    if (at == std::string::npos)
        return f;
    const size_t dash = what.find(" - ", at + lead.size());
    if (dash == std::string::npos)
        return f;
    f.context = what.substr(at + lead.size(), dash - at - lead.size());
    std::string detail = what.substr(dash + 3);
    const std::string lastRead = "; last read: '" + token + "'";
    const size_t read = detail.find(lastRead);
    if (read != std::string::npos) {
        f.lexer = detail.substr(0, read);
        detail = detail.substr(read + lastRead.size());
    } else if (startsWith(detail, "unexpected ")) {
        const size_t semi = detail.find(';');
        f.unexpected = detail.substr(11, semi == std::string::npos ? semi : semi - 11);
        detail = semi == std::string::npos ? "" : detail.substr(semi);
    }
    if (startsWith(detail, "; expected "))
        f.expected = detail.substr(11);
    return f;
}

// What is wrong inside a string, a number or a word where a value should be.
Fault lexerFault(std::string_view text, size_t position, const std::string& lexer) {
    const size_t at = position - 1; // the byte read last, or the text's end
    static const struct {
        const char* says;
        const char* why;
    } kFaults[] = {
        {"invalid string: missing closing quote", "the text ends inside a string"},
        {"invalid string: control character", "a control character inside a string"},
        {"invalid string: forbidden character after backslash", "unknown escape"},
        {"invalid string: '\\u' must be followed by 4 hex digits", "\\u needs four hex digits"},
        {"invalid string: ill-formed UTF-8 byte", "a byte of no UTF-8 character inside a string"},
        {"invalid number", "a digit should be here"},
    };
    for (const auto& f : kFaults)
        if (startsWith(lexer, f.says))
            return {at, f.why};
    if (startsWith(lexer, "invalid string: surrogate U+DC00"))
        return {position, "a lone low surrogate"};
    if (startsWith(lexer, "invalid string: surrogate U+D800")) {
        if (at >= 5 && text[at - 5] == '\\' && text[at - 4] == 'u')
            return {position, "a high surrogate without its low half"};
        return {text[at - 1] == '\\' ? at - 1 : at, "a lone high surrogate"};
    }
    if (startsWith(lexer, "invalid literal")) {
        const size_t start = wordStart(text, position);
        const bool word = start < text.size() &&
                          std::string_view("tfn").find(text[start]) != std::string_view::npos;
        return {start, word ? "unknown word" : "no value here"};
    }
    return {at, lexer};
}

// Where the token nlohmann refused starts.
size_t refusedTokenStart(std::string_view text, size_t position, const std::string& token,
                         const LibraryFault& f) {
    const size_t end = std::min(position, text.size());
    if (startsWith(f.lexer, "invalid literal"))
        return wordStart(text, position);
    if (!f.lexer.empty() || f.unexpected == "string literal" || f.unexpected == "number literal")
        return tokenStart(text, end, token);
    if (f.unexpected == "end of input" && position > text.size())
        return text.size();
    if (f.unexpected == "true literal" || f.unexpected == "null literal")
        return end - 4;
    if (f.unexpected == "false literal")
        return end - 5;
    return end > 0 ? end - 1 : 0;
}

// What should have come where a token came that may not, by where the reader was.
std::string contextWhy(const std::string& context, bool textEnded) {
    if (context == "object key")
        return "a field name in quotes should be here";
    if (context == "object separator")
        return "':' should be here";
    if (context == "object")
        return "',' or '}' should be here";
    if (context == "array")
        return "',' or ']' should be here";
    return textEnded ? "the text ends where a value should be" : "no value here";
}

// nlohmann's parse error told in this reader's words, at the byte it concerns.
Fault libraryFault(std::string_view text, size_t position, const std::string& token,
                   const nlohmann::detail::exception& ex) {
    const LibraryFault f = takeApart(ex.what(), token);
    const size_t start = refusedTokenStart(text, position, token, f);
    if (ex.id == 406)
        return {tokenStart(text, std::min(position, text.size()), token),
                "the number is too large"};
    if (f.expected == "end of input")
        return {start, "more text after the document"};
    const bool inString = startsWith(f.lexer, "invalid string");
    if (!f.lexer.empty() && (f.context == "value" || (f.context == "object key" && inString)))
        return lexerFault(text, position, f.lexer);
    return {start, contextWhy(f.context, f.unexpected == "end of input" && position > text.size())};
}

// nlohmann's SAX events built into a JsonValue tree, members in the order written.
// Refuses nesting deeper than kMaxDepth and a member name that comes twice in one
// object (a hash set of names for each open object keeps that linear).
class TreeBuilder {
public:
    using Json = nlohmann::json;

    TreeBuilder(std::string_view text, const char** furthest)
        : m_text(text), m_furthest(furthest) {}

    JsonValue& root() { return m_root; }
    const Fault& fault() const { return m_fault; }

    bool null() {
        return place([this] { return consumed() - 4; }) != nullptr;
    }
    bool boolean(bool b) {
        return scalar([&] { return consumed() - (b ? 4 : 5); }, JsonValue::Kind::Bool, {}, b);
    }
    // nlohmann gives a whole number written with a minus as number_integer, any other
    // as number_unsigned: a signed 0 was written "-0".
    bool number_integer(Json::number_integer_t v) { return number(v ? std::to_string(v) : "-0"); }
    bool number_unsigned(Json::number_unsigned_t v) { return number(std::to_string(v)); }
    bool number_float(Json::number_float_t, const std::string& written) { return number(written); }
    bool string(std::string& s) {
        const auto start = [this] { return openingQuote(m_text, consumed() - 1); };
        return scalar(start, JsonValue::Kind::String, std::move(s), false);
    }
    bool binary(Json::binary_t&) { return false; } // never in JSON text
    bool start_object(size_t) { return open(JsonValue::Kind::Object); }
    bool end_object() { return close(); }
    bool start_array(size_t) { return open(JsonValue::Kind::Array); }
    bool end_array() { return close(); }

    bool key(std::string& name) {
        Open& object = m_open.back();
        if (!object.names.insert(name).second) {
            // The reader stands just after the name's closing quote.
            const size_t close = consumed() - 1;
            return refuse(openingQuote(m_text, close), "the field \"" + name + "\" comes twice");
        }
        object.value->members.push_back({std::move(name), JsonValue{}});
        return true;
    }

    bool parse_error(size_t position, const std::string& token,
                     const nlohmann::detail::exception& ex) {
        m_fault = libraryFault(m_text, position, token, ex);
        // Where a value nested too deep should be, the nesting is the first fault.
        const LibraryFault f = takeApart(ex.what(), token);
        if (tooDeep() && ex.id != 406 && f.context == "value" && f.expected != "end of input")
            m_fault = {depthFaultAt(refusedTokenStart(m_text, position, token, f)), kTooDeep};
        return false;
    }

private:
    struct Open {
        JsonValue* value;
        std::unordered_set<std::string> names;
    };

    size_t consumed() const { return static_cast<size_t>(*m_furthest - m_text.data()); }

    bool refuse(size_t offset, std::string why) {
        m_fault = {offset, std::move(why)};
        return false;
    }

    bool tooDeep() const { return m_open.size() > static_cast<size_t>(kMaxDepth); }

    // A fault of nesting stands before the blanks ahead of the value, but for an
    // array's first item.
    size_t depthFaultAt(size_t start) const {
        size_t p = start;
        while (p > 0 && std::string_view(" \t\n\r").find(m_text[p - 1]) != std::string_view::npos)
            --p;
        return p > 0 && m_text[p - 1] == '[' ? start : p;
    }

    // Where a number just read starts: the reader has looked one byte past it, unless
    // the text ends with it.
    size_t numberStart(const std::string& written) const {
        const size_t end = consumed();
        const bool atEnd = end == m_text.size() && m_text.ends_with(written);
        return (atEnd ? end : end - 1) - written.size();
    }

    // The place of the next value: the document, an array's next item or the value of
    // the member just named; nullptr (and the fault) when that is nested too deep.
    // `start` tells where the value starts, asked only then.
    template <class Start> JsonValue* place(Start start) {
        if (tooDeep()) {
            refuse(depthFaultAt(start()), kTooDeep);
            return nullptr;
        }
        if (m_open.empty())
            return &m_root;
        JsonValue& into = *m_open.back().value;
        if (into.kind == JsonValue::Kind::Array)
            return &into.items.emplace_back();
        return &into.members.back().value;
    }

    template <class Start>
    bool scalar(Start start, JsonValue::Kind kind, std::string&& text, bool b) {
        JsonValue* v = place(start);
        if (!v)
            return false;
        v->kind = kind;
        v->text = std::move(text);
        v->boolean = b;
        return true;
    }

    bool number(std::string written) {
        const auto start = [&] { return numberStart(written); };
        return scalar(start, JsonValue::Kind::Number, std::move(written), false);
    }

    bool open(JsonValue::Kind kind) {
        JsonValue* v = place([this] { return consumed() - 1; });
        if (!v)
            return false;
        v->kind = kind;
        m_open.push_back({v, {}});
        return true;
    }

    bool close() {
        m_open.pop_back();
        return true;
    }

    std::string_view m_text;
    const char** m_furthest;
    JsonValue m_root;
    std::vector<Open> m_open;
    Fault m_fault;
};

std::string lineAndColumn(std::string_view text, size_t offset) {
    int line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        column = text[i] == '\n' ? 1 : column + 1;
        line += text[i] == '\n';
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<JsonValue> refused(std::string_view text, const Fault& fault, std::string* error) {
    if (error)
        *error = lineAndColumn(text, fault.offset) + ": " + fault.why;
    return std::nullopt;
}

} // namespace

std::optional<JsonValue> parseJson(std::string_view text, std::string* error) {
    // nlohmann's reader skips a byte order mark; this reader takes none.
    if (startsWith(text, "\xEF"))
        return refused(text, {0, "no value here"}, error);
    const char* furthest = text.data();
    TreeBuilder builder(text, &furthest);
    const TrackingIterator first{text.data(), &furthest};
    const TrackingIterator last{text.data() + text.size(), &furthest};
    if (!nlohmann::json::sax_parse(first, last, &builder))
        return refused(text, builder.fault(), error);
    // The reader ends its text at a NUL byte; outside a string one is text after the end.
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        return refused(text, {nul, "more text after the document"}, error);
    return std::move(builder.root());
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
