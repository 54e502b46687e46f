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

    const fs::path& file() const { return file_; }
    bool atEnd() const { return next_ == words_.size(); }
    std::string_view peek() const { return atEnd() ? std::string_view() : words_[next_]; }

    // These take the next word only if it fits.
    bool accept(std::string_view word);
    std::optional<float> acceptNumber();

    // `words` are in the order of the enumeration.
    template <class Choice>
    std::optional<Choice> acceptChoice(const auto& words) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (accept(words[i])) return static_cast<Choice>(i);
        }
        return std::nullopt;
    }

    // These throw, naming what was wanted.
    std::string word(std::string_view wanted);
    float number(std::string_view wanted);
    void expect(std::string_view word);
    void expectEnd() const;

    SourceError error(const std::string& message) const { return {file_, line_, message}; }
    SourceError unexpected(std::string_view wanted) const;

private:
    fs::path file_;
    int line_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// The lines of a file that say anything, with `include FILE` replaced by that file's lines.
std::vector<Statement> readStatements(const fs::path& file);

}  // namespace assets
