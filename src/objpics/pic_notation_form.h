#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The parsed form of the picture notation (pic_notation.h): what the parser makes of
// a text, and what writePictures evaluates once for every type of a group.
namespace smb3::objpics::notation {

enum Var { kN, kR, kK, kVarCount };
constexpr unsigned kOnlyN = 1u << kN;
constexpr unsigned kAnyVar = (1u << kVarCount) - 1;

struct Env {
    std::array<int, kVarCount> value{};
};

// Values no expression needs to exceed: the table has 27 rows and 32 columns. Every
// result is held within +-kValueLimit, so that no arithmetic on a text's numbers
// can overflow, however large they are written.
constexpr int kValueLimit = 1 << 20;

inline int bounded(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, -kValueLimit, kValueLimit));
}

// Every expression of the notation is linear: a number before a variable or a
// parenthesis is the only multiplication.
struct Linear {
    int constant = 0;
    std::array<int, kVarCount> coef{};

    int eval(const Env& env) const {
        int64_t sum = constant;
        for (int v = 0; v < kVarCount; ++v)
            sum += int64_t{coef[v]} * env.value[v];
        return bounded(sum);
    }
    Linear scaled(int factor) const {
        Linear r = *this;
        r.constant = bounded(int64_t{r.constant} * factor);
        for (int& c : r.coef)
            c = bounded(int64_t{c} * factor);
        return r;
    }
    Linear plus(const Linear& o) const {
        Linear r = *this;
        r.constant = bounded(int64_t{r.constant} + o.constant);
        for (int v = 0; v < kVarCount; ++v)
            r.coef[v] = bounded(int64_t{r.coef[v]} + o.coef[v]);
        return r;
    }
};

inline Linear constant(int value) {
    return Linear{value, {}};
}

struct Cond {
    Linear difference; // left side minus right side
    std::string_view op;

    bool holds(const Env& env) const {
        const int d = difference.eval(env);
        if (op == ">=")
            return d >= 0;
        if (op == "<=")
            return d <= 0;
        if (op == ">")
            return d > 0;
        if (op == "<")
            return d < 0;
        return d == 0;
    }
};

struct CellItem {
    enum Kind { kValue, kSkip, kSequence } kind = kValue;
    int32_t value = 0;
    std::vector<CellItem> items; // kSequence
    Linear repeat = constant(1);
    std::optional<Cond> cond;
};
using CellList = std::vector<CellItem>;

// One row statement: a loop (a single pass without one) that writes its cell lists
// either on the loop's own values (row ranges) or on rows given by expressions.
struct RowRule {
    int var = -1;           // kR or kK when the statement has a "for"
    bool rowIsLoop = false; // ranges: the loop runs over the row numbers
    bool alternate = false; // ranges with two lists, taken in turn
    Linear from = constant(0), to = constant(0);
    std::vector<Linear> rowAt; // the row of each list when !rowIsLoop
    std::vector<CellList> lists;
    std::optional<Cond> cond;
};

enum class Corner { kTopLeft, kBottomLeft, kTopRight, kBottomRight };

struct PicGroup {
    int bank = 0;
    std::vector<int> types;
    Corner corner = Corner::kTopLeft;
    Linear width, height;
    std::vector<RowRule> rules;
};

// Parses a whole text. Throws NotationError.
std::vector<PicGroup> parsePictures(std::string_view text);

} // namespace smb3::objpics::notation
