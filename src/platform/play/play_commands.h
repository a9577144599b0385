// Between the play-script reader and its command table: one line's words to one statement.
#pragma once

#include <string>
#include <vector>

#include "platform/play/play_script.h"

namespace wz::play_detail {

// Parse failures carry the message after "FILE:LINE: ".
struct SyntaxError {
    std::string message;
};

// One statement from its words; throws SyntaxError naming what the line should have said.
PlayStatement parse_statement(std::vector<PlayWord> words);

}  // namespace wz::play_detail
