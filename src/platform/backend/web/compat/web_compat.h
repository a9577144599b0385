// Included ahead of every source of the web build: what libc++ 14 (Debian's Emscripten) lacks
// that the engine and the game use, written in terms of what it has.
#pragma once

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

// Floating-point from_chars came to libc++ later. The game only reads plain decimals, which
// strtod reads the same in the "C" locale the page runs in.
inline from_chars_result wz_from_chars_floating(const char* first, const char* last, double& value,
                                                chars_format fmt) {
    string text(first, last);
    // from_chars takes no leading '+' or spaces, and "fixed" takes no exponent; strtod would.
    if (text.empty() || text[0] == '+' || text[0] == ' ' || text[0] == '\t' || text[0] == '\n')
        return {first, errc::invalid_argument};
    if (fmt == chars_format::fixed) {
        size_t e = text.find_first_of("eEpPxX");
        if (e != string::npos) text.resize(e);
    }
    errno = 0;
    char* end = nullptr;
    const double parsed = strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
    return wz_from_chars_floating(first, last, value, fmt);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
    double wide = 0;
    from_chars_result r = wz_from_chars_floating(first, last, wide, fmt);
    if (r.ec == errc()) value = float(wide);
    return r;
}

// Shortest round-trip float to text came to libc++ later too (a float would pick the deleted
// bool overload). The shortest %g form that reads back as the same float, as to_chars gives it.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char text[48];
    int n = 0;
    for (int precision = 1; precision <= 9; ++precision) {
        n = snprintf(text, sizeof text, "%.*g", precision, double(value));
        if (strtof(text, nullptr) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = text[i];
    return {first + n, errc()};
}

}  // namespace std
