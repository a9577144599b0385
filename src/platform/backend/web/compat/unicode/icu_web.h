// The part of ICU's API the engine uses (scripts, character types, line and word breaks, a
// locale's short time), answered by the browser's own ICU through Intl: Emscripten has no ICU
// without a download, and the page already carries one. The headers named as ICU's beside this
// file all come here, so the engine's sources compile unchanged for the web.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using UChar32 = int32_t;
using UChar = char16_t;

enum UErrorCode { U_ZERO_ERROR = 0, U_ILLEGAL_ARGUMENT_ERROR = 1, U_UNSUPPORTED_ERROR = 16 };
inline bool U_FAILURE(UErrorCode code) {
    return code > U_ZERO_ERROR;
}
inline bool U_SUCCESS(UErrorCode code) {
    return code <= U_ZERO_ERROR;
}

// The scripts the engine asks about by name; any other is reported as USCRIPT_UNKNOWN.
enum UScriptCode {
    USCRIPT_INVALID_CODE = -1,
    USCRIPT_COMMON = 0,
    USCRIPT_INHERITED = 1,
    USCRIPT_ARABIC = 2,
    USCRIPT_HAN = 17,
    USCRIPT_HANGUL = 18,
    USCRIPT_HIRAGANA = 20,
    USCRIPT_KATAKANA = 22,
    USCRIPT_LATIN = 25,
    USCRIPT_THAI = 38,
    USCRIPT_UNKNOWN = 103,
};
UScriptCode uscript_getScript(UChar32 cp, UErrorCode* status);

// General categories, numbered as ICU numbers them.
enum UCharCategory {
    U_UNASSIGNED = 0,
    U_GENERAL_OTHER_TYPES = 0,
    U_UPPERCASE_LETTER = 1,
    U_LOWERCASE_LETTER = 2,
    U_TITLECASE_LETTER = 3,
    U_MODIFIER_LETTER = 4,
    U_OTHER_LETTER = 5,
    U_NON_SPACING_MARK = 6,
    U_ENCLOSING_MARK = 7,
    U_COMBINING_SPACING_MARK = 8,
    U_DECIMAL_DIGIT_NUMBER = 9,
    U_LETTER_NUMBER = 10,
    U_OTHER_NUMBER = 11,
    U_SPACE_SEPARATOR = 12,
    U_LINE_SEPARATOR = 13,
    U_PARAGRAPH_SEPARATOR = 14,
    U_CONTROL_CHAR = 15,
    U_FORMAT_CHAR = 16,
    U_PRIVATE_USE_CHAR = 17,
    U_SURROGATE = 18,
    U_DASH_PUNCTUATION = 19,
    U_START_PUNCTUATION = 20,
    U_END_PUNCTUATION = 21,
    U_CONNECTOR_PUNCTUATION = 22,
    U_OTHER_PUNCTUATION = 23,
    U_MATH_SYMBOL = 24,
    U_CURRENCY_SYMBOL = 25,
    U_MODIFIER_SYMBOL = 26,
    U_OTHER_SYMBOL = 27,
    U_INITIAL_PUNCTUATION = 28,
    U_FINAL_PUNCTUATION = 29,
};
int8_t u_charType(UChar32 cp);
// A letter or a decimal digit.
bool u_isalnum(UChar32 cp);

namespace icu {

class UnicodeString {
public:
    UnicodeString() = default;
    explicit UnicodeString(char16_t c) : units_(1, c) {}
    UnicodeString& append(UChar32 cp);
    int32_t length() const { return int32_t(units_.size()); }
    UnicodeString& findAndReplace(const UnicodeString& from, const UnicodeString& to);
    std::string& toUTF8String(std::string& out) const;
    const std::u16string& units() const { return units_; }
    static UnicodeString fromUTF8(const std::string& utf8);

private:
    std::u16string units_;
};

class Locale {
public:
    Locale() = default;
    explicit Locale(const char* id) : id_(id ? id : "") {}
    void setKeywordValue(const char* key, const char* value, UErrorCode& status);
    // The locale as a BCP 47 tag the browser reads ("zh-Hant", "ja-u-lw-phrase").
    std::string bcp47() const;

private:
    std::string id_;
    std::vector<std::pair<std::string, std::string>> keywords_;
};

class BreakIterator {
public:
    static constexpr int32_t DONE = -1;
    static BreakIterator* createLineInstance(const Locale& where, UErrorCode& status);
    static BreakIterator* createWordInstance(const Locale& where, UErrorCode& status);
    void setText(const UnicodeString& text);
    int32_t next();

private:
    BreakIterator(std::string tag, bool line) : tag_(std::move(tag)), line_(line) {}
    std::string tag_;
    bool line_;
    std::vector<int32_t> boundaries_;
    size_t at_ = 0;
};

class TimeZone {
public:
    static TimeZone* createTimeZone(const char* id) { return new TimeZone(id); }
    const std::string& id() const { return id_; }

private:
    explicit TimeZone(std::string id) : id_(std::move(id)) {}
    std::string id_;
};

class DateFormat {
public:
    enum EStyle { kFull = 0, kLong = 1, kMedium = 2, kShort = 3 };
    static DateFormat* createTimeInstance(EStyle style, const Locale& where);
    void adoptTimeZone(TimeZone* zone) { zone_.reset(zone); }
    // `when` in milliseconds since 1970, shown in the adopted zone (the device's without one).
    UnicodeString& format(double when, UnicodeString& out) const;

private:
    DateFormat(EStyle style, std::string tag) : style_(style), tag_(std::move(tag)) {}
    EStyle style_;
    std::string tag_;
    std::unique_ptr<TimeZone> zone_;
};

}  // namespace icu
