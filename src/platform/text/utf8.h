// UTF-8 encoding of one code point, for the places that build text from code points (shaping,
// the browser's answers, tests that show what a breaker made).
#pragma once

#include <string>

namespace wz {

// Appends `cp` to `out` as one to four bytes; a code point beyond U+10FFFF is the caller's fault
// and comes out as four bytes of whatever its low 21 bits say.
inline void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

}  // namespace wz
