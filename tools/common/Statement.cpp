/*
 * Turns a text source into a list of statements, each a line split into words with a cursor that
 * moves from left to right. Lines are read in order, and an `include` is followed on the spot, so
 * the included lines land where the `include` stood. Callers then try or demand words: a trial
 * that fails leaves the cursor where it was, while a failed demand throws an error with the file
 * and line of the statement.
 */
#include "common/Statement.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace assets {
namespace {

// Circles are noticed by depth, not by name. The first file has depth 0; one at depth 16 is still
// read, but an `include` in it throws.
constexpr int deepestInclude = 16;

void appendStatements(const fs::path& file, int depth, std::vector<Statement>& statements) {
    std::istringstream lines(readFile(file));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines are counted too, so that errors name the line an editor shows.
        Statement statement(file, ++number, line);
        if (statement.accept("include")) {
            const fs::path included = beside(file, statement.word("a file"));
            statement.expectEnd();
            if (!fs::exists(included)) throw statement.error("there is no file " + included.string());
            if (depth == deepestInclude) throw statement.error("files include each other in a circle");
            appendStatements(included, depth + 1, statements);
        } else if (!statement.atEnd()) {
            statements.push_back(std::move(statement));
        }
    }
}

}  // namespace

Statement::Statement(fs::path file, int line, std::string_view text) : file_(std::move(file)), line_(line) {
    // At the end of the text the search gives npos, which is not below size(), and the loop stops.
    // Skipping '\r' copes with Windows line ends.
    for (std::size_t at = 0; (at = text.find_first_not_of(" \t\r", at)) < text.size() && text[at] != '#';) {
        // The quotes are dropped, so a quoted word cannot be told from a bare one later. Inside
        // them, spaces, ':' and '#' are plain text.
        if (text[at] == '"') {
            const auto close = text.find('"', at + 1);
            if (close == std::string_view::npos) throw error("a quotation is not closed");
            words_.emplace_back(text.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            // On a ':' or ',' the search stops where it began, and at + 1 makes that character a
            // word: `a:3,4` gives a : 3 , 4. With no separator left, npos takes the rest of the
            // line.
            const auto end = std::max(text.find_first_of(" \t\r:,#", at), at + 1);
            words_.emplace_back(text.substr(at, end - at));
            at = end;
        }
    }
}

bool Statement::accept(std::string_view word) {
    // peek() is empty at the end of the line but also for the word "", so the end needs its own
    // test.
    if (atEnd() || peek() != word) return false;
    ++next_;
    return true;
}

std::optional<float> Statement::acceptNumber() {
    std::string_view text = peek();
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    const auto [end, fault] = std::from_chars(text.begin(), text.end(), value);
    // The whole word must be a number: `3px` is refused, as are `inf` and `nan`, which from_chars
    // would take. The leading '+' is removed above because from_chars rejects it.
    if (fault != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    ++next_;
    return value;
}

std::string Statement::word(std::string_view wanted) {
    if (atEnd()) throw unexpected(wanted);
    return words_[next_++];
}

float Statement::number(std::string_view wanted) {
    if (const auto value = acceptNumber()) return *value;
    throw unexpected(wanted);
}

void Statement::expect(std::string_view word) {
    if (!accept(word)) throw unexpected(fmt::format("\"{}\"", word));
}

void Statement::expectEnd() const {
    if (!atEnd()) throw unexpected("the end of the line");
}

// Only builds the error; the caller throws it.
SourceError Statement::unexpected(std::string_view wanted) const {
    if (atEnd()) return error(fmt::format("expected {} before the end of the line", wanted));
    return error(fmt::format("expected {}, not \"{}\"", wanted, peek()));
}

std::vector<Statement> readStatements(const fs::path& file) {
    std::vector<Statement> statements;
    appendStatements(file, 0, statements);
    return statements;
}

}  // namespace assets
