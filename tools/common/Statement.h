#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Files.h"
#include "common/SourceError.h"

namespace assets {

// One line of a text source, taken word by word from the left. Words are parted by spaces or
// enclosed in double quotes; ':' and ',' are words by themselves, and '#' starts a comment.
class Statement {
public:
    Statement(fs::path file, int line, std::string_view text);

    const fs::path& file() const { return _file; }
    bool atEnd() const { return _next == _words.size(); }
    std::string_view peek() const { return atEnd() ? std::string_view() : _words[_next]; }

    // These two take the next word only if it fits.
    bool accept(std::string_view word);
    std::optional<float> acceptNumber();

    // These throw, naming what was wanted.
    std::string word(std::string_view wanted);
    float number(std::string_view wanted);
    void expect(std::string_view word);
    void expectEnd() const;

    SourceError error(const std::string& message) const { return {_file, _line, message}; }
    SourceError unexpected(std::string_view wanted) const;

private:
    fs::path _file;
    int _line;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

// The lines of a file that say anything, with `include FILE` replaced by that file's lines.
std::vector<Statement> readStatements(const fs::path& file);

}  // namespace assets
