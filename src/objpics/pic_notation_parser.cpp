/*
 * Turns a picture text into the groups that writePictures evaluates. The text is first cut into
 * tokens, which Parser then reads by recursive descent: parseAll handles banks and group headers
 * and passes other statements to the newest group, where the row forms end in parseTail and
 * parseCells. Formulas are not evaluated here but reduced to Linear sums that leave n, r and k
 * open. m_allowed tracks which of these variables are in scope, and any mistake ends the parse
 * with a NotationError.
 */
#include "objpics/pic_notation.h"
#include "objpics/pic_notation_form.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace smb3::objpics::notation {

namespace {

// ---------------------------------------------------------------- tokens

struct Token {
    // "rows", "0F", "2r" and "B4B6B5B7" are each one word; the parser decides from the context
    // whether it reads a keyword, type, factor or cell.
    bool word = false;     // a run of letters and digits; otherwise a symbol
    // For a word this views the source text, which must therefore outlive the tokens. The parsed
    // groups keep no such view.
    std::string_view text; // symbols in their ASCII spelling; "" for the end
    int line = 0;
};

// Longest spellings first; the documentation's signs become their ASCII forms.
constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
    {"×", "*"}, {"−", "-"}, {"≥", ">="}, {"≤", "<="}, {">=", ">="}, {"<=", "<="}, {"*", "*"},
    {"-", "-"}, {"+", "+"}, {">", ">"},  {"<", "<"},  {"=", "="},   {"(", "("},   {")", ")"},
    {"[", "["}, {"]", "]"}, {":", ":"},  {";", ";"},  {",", ","},   {".", "."},   {"_", "_"},
};

// The cast matters for bytes above 0x7F, such as those of a UTF-8 "×": passing a negative char to
// isalnum is undefined.
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

[[noreturn]] void failAt(int line, const std::string& what, std::string_view near) {
    throw NotationError("picture text, line " + std::to_string(line) + ": " + what + ", at " +
                        (near.empty() ? std::string("the end") : "'" + std::string(near) + "'"));
}

std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        // Tested before the general space case, which would swallow the line break without
        // counting it for error messages.
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '#') {
            // Stops in front of the line break so that the main loop still counts it.
            while (i < s.size() && s[i] != '\n')
                ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (isWordChar(c)) {
            size_t j = i;
            while (j < s.size() && isWordChar(s[j]))
                ++j;
            out.push_back({true, s.substr(i, j - i), line});
            i = j;
        } else {
            // The first match wins, so ">=" has to precede ">" in kSymbols; otherwise it would
            // become two tokens.
            const auto* sym =
                std::find_if(std::begin(kSymbols), std::end(kSymbols),
                             [&](const auto& p) { return s.substr(i).starts_with(p.first); });
            if (sym == std::end(kSymbols))
                failAt(line, "unknown character", s.substr(i, 1));
            out.push_back({false, sym->second, line});
            // Advances by the spelling found in the text, not by its ASCII form: "×" is two bytes
            // in UTF-8 although its token is "*".
            i += sym->first.size();
        }
    }
    // The closing token means the list is never empty; peek() and atEnd() rely on it.
    out.push_back({false, "", line});
    return out;
}

// ---------------------------------------------------------------- parser

// Parentheses the parser follows inside each other: far more than any picture needs,
// few enough that no text can exhaust the stack.
constexpr int kMaxNesting = 32;

class Parser {
public:
    explicit Parser(std::string_view text) : m_tokens(tokenize(text)) {}
    std::vector<PicGroup> parseAll();

private:
    // Looking past the end yields the closing token, so tests of several tokens need no length
    // check.
    const Token& peek(size_t ahead = 0) const {
        return m_tokens[std::min(m_pos + ahead, m_tokens.size() - 1)];
    }
    bool atEnd() const { return m_pos + 1 >= m_tokens.size(); }
    bool isAt(std::string_view text, size_t ahead = 0) const { return peek(ahead).text == text; }
    // Moves on only when the token matches, so callers can try one alternative after another from
    // the same position.
    bool accept(std::string_view text) {
        if (!isAt(text))
            return false;
        ++m_pos;
        return true;
    }
    void expect(std::string_view text) {
        if (!accept(text))
            fail("expected '" + std::string(text) + "'");
    }
    [[noreturn]] void fail(const std::string& what) const {
        failAt(peek().line, what, peek().text);
    }
    // After an opening parenthesis: its contents, which may open more.
    template <class Parse> auto nested(Parse parse) {
        // Cell sequences and expressions share this count, and the 33rd open parenthesis fails. An
        // exception leaves m_depth raised, which has no effect because it ends the whole parse.
        if (m_depth == kMaxNesting)
            fail("parentheses nested too deeply");
        ++m_depth;
        auto result = parse();
        --m_depth;
        return result;
    }

    PicGroup parseGroupHeader(int bank);
    void parseStatement(PicGroup& g);
    bool parseCorner(PicGroup& g);
    void parseRow(PicGroup& g);
    void parseRows(PicGroup& g);
    void parseLoop(RowRule& rule);
    void parseTail(PicGroup& g, RowRule rule, size_t lists);
    CellList parseCells();
    Cond parseCond();
    Linear parseExpr();
    Linear parseFactor(bool juxtapose);
    Linear variable(std::string_view name);
    void checkUses(const Linear& e, unsigned allowed) const;
    int parseNumber();
    int parseHexType();

    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    unsigned m_allowed = kOnlyN; // the variables an expression may use here
    int m_depth = 0;             // parentheses open around the current token
};

bool isNumberWord(const Token& t) {
    return t.word && std::all_of(t.text.begin(), t.text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

// Eight decimal digits, as in 05060708, also make a cell. No keyword has this form, so the next
// statement's first word ends a cell list.
bool isCellWord(const Token& t) {
    return t.word && t.text.size() == 8 && std::all_of(t.text.begin(), t.text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::vector<PicGroup> Parser::parseAll() {
    std::vector<PicGroup> groups;
    // -1 until the first "bank" statement; parseGroupHeader rejects a group while it is still
    // negative.
    int bank = -1;
    while (!atEnd()) {
        if (accept(";"))
            continue;
        if (accept("bank")) {
            bank = parseNumber();
            // parseNumber never returns a negative value, so the upper bound is the only check
            // needed.
            if (bank >= kPicBanks)
                fail("banks with pictures are 0-6");
        } else if (accept("type") || accept("types")) {
            groups.push_back(parseGroupHeader(bank));
        } else if (groups.empty()) {
            fail("expected 'bank' or 'type'");
        } else {
            parseStatement(groups.back());
        }
    }
    return groups;
}

PicGroup Parser::parseGroupHeader(int bank) {
    if (bank < 0)
        fail("a group needs a 'bank' before it");
    PicGroup g;
    g.bank = bank;
    // Types keep the order in which they are listed: "90-9F, C0" yields 17 entries, the last being
    // 0xC0.
    do {
        const int first = parseHexType();
        const int last = accept("-") ? parseHexType() : first;
        if (last < first)
            fail("empty type range");
        for (int t = first; t <= last; ++t)
            g.types.push_back(t);
    } while (accept(","));
    // The colon is optional, so a row statement may follow the types directly.
    accept(":");
    return g;
}

void Parser::parseStatement(PicGroup& g) {
    static constexpr std::string_view kPartRows[] = {"top", "middle", "bottom"};
    // A "for" in the previous statement may have left r or k allowed; their scope ends here.
    m_allowed = kOnlyN;
    // Corners are tried before the part rows below because "top" and "bottom" can start either
    // one.
    if (accept(";") || parseCorner(g))
        return;
    if (accept("row"))
        return parseRow(g);
    if (accept("rows"))
        return parseRows(g);
    for (int i = 0; i < 3; ++i)
        if (accept(kPartRows[i])) {
            // The default from and to are both 0, which makes a single pass that writes row i.
            RowRule rule;
            rule.rowAt = {constant(i)};
            return parseTail(g, std::move(rule), 1);
        }
    if (accept("all")) {
        expect("nine");
        expect(":");
        RowRule rule;
        // Loops over rows 0 to 2 and wraps the cells in a sequence repeated three times, so a
        // single cell X fills a 3 x 3 block.
        rule.rowIsLoop = true;
        rule.to = constant(2);
        CellItem three{CellItem::kSequence, 0, parseCells(), constant(3), std::nullopt};
        rule.lists = {CellList{std::move(three)}};
        g.rules.push_back(std::move(rule));
        return;
    }
    fail("unexpected word");
}

bool Parser::parseCorner(PicGroup& g) {
    struct Name {
        std::string_view vertical, horizontal;
        Corner corner;
    };
    static constexpr Name kCorners[] = {{"top", "left", Corner::kTopLeft},
                                        {"bottom", "left", Corner::kBottomLeft},
                                        {"top", "right", Corner::kTopRight},
                                        {"bottom", "right", Corner::kBottomRight}};
    // Checks all three tokens before consuming any, so "bottom: cells" is left intact for the part
    // rows.
    for (const Name& c : kCorners)
        if (isAt(c.vertical) && isAt("-", 1) && isAt(c.horizontal, 2)) {
            m_pos += 3;
            accept("part");
            g.corner = c.corner;
            // parseExpr does not treat "*" as an operator, so in "2×(n+1)" it stops after the
            // width 2 and leaves n+1 as the height.
            g.width = parseExpr();
            expect("*");
            g.height = parseExpr();
            return true;
        }
    return false;
}

// After "row": row E: ... or row E, for r = A to B: ...
void Parser::parseRow(PicGroup& g) {
    RowRule rule;
    // The row expression comes before the "for" that would introduce its variable. All variables
    // are therefore let through at first, and checkUses tests the result once the scope is known.
    m_allowed = kAnyVar;
    const Linear at = parseExpr();
    if (accept(","))
        parseLoop(rule);
    else
        m_allowed = kOnlyN;
    checkUses(at, m_allowed);
    rule.rowAt = {at};
    parseTail(g, std::move(rule), 1);
}

// After "rows": a-b [alternate], A to B, or E1 and E2, for k = A to B.
void Parser::parseRows(PicGroup& g) {
    RowRule rule;
    // Plain ranges must be recognised before parseExpr runs, which would read "1-15" as a
    // subtraction giving -14.
    if (isNumberWord(peek()) && isAt("-", 1) && isNumberWord(peek(2))) {
        rule.rowIsLoop = true;
        rule.from = constant(parseNumber());
        expect("-");
        rule.to = constant(parseNumber());
        rule.alternate = accept("alternate");
        const size_t lists = rule.alternate ? 2 : 1;
        return parseTail(g, std::move(rule), lists);
    }
    m_allowed = kAnyVar;
    const Linear first = parseExpr();
    if (accept("to")) {
        // `first` was read with every variable allowed, but this form has no loop variable, so
        // only n may remain in it.
        checkUses(first, kOnlyN);
        m_allowed = kOnlyN;
        rule.rowIsLoop = true;
        rule.from = first;
        rule.to = parseExpr();
        return parseTail(g, std::move(rule), 1);
    }
    expect("and");
    const Linear second = parseExpr();
    expect(",");
    parseLoop(rule);
    checkUses(first, m_allowed);
    checkUses(second, m_allowed);
    rule.rowAt = {first, second};
    parseTail(g, std::move(rule), 2);
}

// ", for V = A to B" after the comma; V becomes usable by what follows.
void Parser::parseLoop(RowRule& rule) {
    expect("for");
    // isAt leaves the token in place, so a wrong name is the one reported in the error.
    rule.var = isAt("r") ? kR : isAt("k") ? kK : -1;
    if (rule.var < 0)
        fail("the loop variable is r or k");
    ++m_pos;
    expect("=");
    // The bounds may use n only; the loop variable cannot appear in its own limits.
    m_allowed = kOnlyN;
    rule.from = parseExpr();
    expect("to");
    rule.to = parseExpr();
    // Stays in force for the rest of the statement, so the row's condition and its cells can use
    // the variable.
    m_allowed = kOnlyN | (1u << rule.var);
}

// The optional [condition], the colon and the cell lists ("and" between two).
void Parser::parseTail(PicGroup& g, RowRule rule, size_t lists) {
    if (accept("[")) {
        rule.cond = parseCond();
        expect("]");
    }
    expect(":");
    // The rule is dropped along with its condition, so the statement adds neither cells nor rows
    // to the picture.
    if (accept("not")) {
        expect("written");
        return;
    }
    for (size_t i = 0; i < lists; ++i) {
        if (i > 0)
            expect("and");
        rule.lists.push_back(parseCells());
    }
    g.rules.push_back(std::move(rule));
}

CellList Parser::parseCells() {
    CellList list;
    // The list has no closing mark of its own: it ends at the first token that cannot start a
    // cell, such as "and", ")", ";" or the next keyword.
    for (;;) {
        CellItem item;
        if (isCellWord(peek())) {
            // Unsigned, because a cell such as B4B6B5B7 is beyond the int32_t range and from_chars
            // would reject it; cell() converts it afterwards.
            uint32_t v = 0;
            const std::string_view t = peek().text;
            std::from_chars(t.data(), t.data() + t.size(), v, 16);
            item.value = cell(v);
            ++m_pos;
        } else if (accept(".")) {
            item.value = kEmptyCell;
        } else if (accept("_")) {
            item.kind = CellItem::kSkip;
        } else if (accept("(")) {
            item.kind = CellItem::kSequence;
            item.items = nested([this] { return parseCells(); });
            expect(")");
        } else {
            break;
        }
        // Passing false keeps a following parenthesis separate: in "X×2 (Y Z)" the repeat is 2 and
        // "(" opens a new sequence instead of multiplying.
        if (accept("*"))
            item.repeat = parseFactor(false);
        // Read after the repeat, so the condition governs all copies together.
        if (accept("[")) {
            item.cond = parseCond();
            expect("]");
        }
        list.push_back(std::move(item));
    }
    // This also rejects an empty "()", whose contents are read by the same method.
    if (list.empty())
        fail("expected a cell");
    return list;
}

Cond Parser::parseCond() {
    static constexpr std::string_view kOps[] = {">=", "<=", ">", "<", "="};
    const Linear left = parseExpr();
    const auto* op =
        std::find_if(std::begin(kOps), std::end(kOps), [&](std::string_view o) { return isAt(o); });
    if (op == std::end(kOps))
        fail("expected a comparison");
    ++m_pos;
    // Stores left minus right, to be compared with zero: "n>=1" becomes n-1, which is -1 for n = 0
    // (fails) and 0 for n = 1 (holds). `op` views the static kOps, so it stays valid after the
    // text is gone.
    return Cond{left.plus(parseExpr().scaled(-1)), *op};
}

Linear Parser::parseExpr() {
    // A leading minus negates the first factor only: "-n+3" gives coefficient -1 for n and
    // constant 3.
    Linear sum = accept("-") ? parseFactor(true).scaled(-1) : parseFactor(true);
    for (;;) {
        if (accept("+"))
            sum = sum.plus(parseFactor(true));
        else if (accept("-"))
            sum = sum.plus(parseFactor(true).scaled(-1));
        else
            return sum;
    }
}

// A number, a variable, a number times a variable ("2r"), a parenthesised
// expression, or (with juxtapose) a number times a parenthesised expression.
Linear Parser::parseFactor(bool juxtapose) {
    if (accept("(")) {
        const Linear e = nested([this] { return parseExpr(); });
        expect(")");
        return e;
    }
    if (!peek().word)
        fail("expected a number or a variable");
    const std::string_view s = peek().text;
    // Splits a word such as "2r" into its leading digits and the variable name after them.
    const size_t digits =
        std::find_if(s.begin(), s.end(),
                     [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); }) -
        s.begin();
    if (digits == 0) {
        // The position moves only after variable() succeeds, so an error names this word.
        Linear v = variable(s);
        ++m_pos;
        return v;
    }
    // Six digits reach at most 999999, which fits an int and lies below kValueLimit.
    if (digits > 6)
        fail("number too large");
    int number = 0;
    std::from_chars(s.data(), s.data() + digits, number);
    if (digits < s.size()) {
        Linear v = variable(s.substr(digits)).scaled(number);
        ++m_pos;
        return v;
    }
    ++m_pos;
    // The nested call starts at "(" and so takes the parenthesis branch: "2(n+1)" becomes constant
    // 2 with coefficient 2 for n.
    if (juxtapose && isAt("("))
        return parseFactor(false).scaled(number);
    return constant(number);
}

Linear Parser::variable(std::string_view name) {
    const int v = name == "n" ? kN : name == "r" ? kR : name == "k" ? kK : -1;
    if (v < 0)
        fail("unknown variable");
    if ((m_allowed & (1u << v)) == 0)
        fail("variable used outside its 'for'");
    Linear e;
    e.coef[v] = 1;
    return e;
}

// Looks at the final coefficients, not at the spelling, so a variable that cancels out, as in
// "r-r", is accepted.
void Parser::checkUses(const Linear& e, unsigned allowed) const {
    for (int v = 0; v < kVarCount; ++v)
        if (e.coef[v] != 0 && (allowed & (1u << v)) == 0)
            fail("row number uses a variable outside its 'for'");
}

int Parser::parseNumber() {
    // The length limit keeps the value within int, so the from_chars result needs no check.
    if (!isNumberWord(peek()) || peek().text.size() > 6)
        fail("expected a decimal number");
    int v = 0;
    std::from_chars(peek().text.data(), peek().text.data() + peek().text.size(), v);
    ++m_pos;
    return v;
}

int Parser::parseHexType() {
    const std::string_view t = peek().text;
    int v = 0;
    // At most two digits keep the type within 0x00-0xFF, and comparing the end pointer rejects
    // words that are only partly hexadecimal, such as "1G". A single digit is accepted.
    if (!peek().word || t.size() > 2 ||
        std::from_chars(t.data(), t.data() + t.size(), v, 16).ptr != t.data() + t.size())
        fail("expected a hexadecimal type 00-FF");
    ++m_pos;
    return v;
}

} // namespace

// The whole text is parsed before any group is returned, so after a mistake writePictures has
// written nothing from it.
std::vector<PicGroup> parsePictures(std::string_view text) {
    return Parser(text).parseAll();
}

} // namespace smb3::objpics::notation
