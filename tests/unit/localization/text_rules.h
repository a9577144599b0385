// The rules every text keeps in its language, as the content check applies them: each
// language's typography, its glossary (docs/localization.md) and no English left behind.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz::game::test {

// One rule a text breaks, with the stretch of text that breaks it.
struct TextFault {
    std::string rule;
    std::string excerpt;
};

// French keeps a no-break space before ? ! : ; and inside « »; Russian, Ukrainian and Polish
// bind a one-letter word, and a number, to the word after it with a no-break space. `column`
// is the string table's ("ftext"); other columns have no such rules here.
std::vector<TextFault> typography_faults(std::string_view column, std::string_view text);

// Words left in English in the column of another language: the English text itself, or in a
// column of another script any Latin word but the few every language shares ("OK"). `shared`
// adds the words that language writes as English does ("Level" in German).
std::vector<TextFault> english_faults(std::string_view column, std::string_view text,
                                      std::string_view english,
                                      const std::vector<std::string>& shared = {});

// One row of a language's glossary: the word for a thing, the forms a text of that language
// never uses for it, and the main scene labels (path suffixes) that show the word: a button
// found on two screens reads the same on both.
struct GlossaryTerm {
    std::string thing;
    std::string word;
    std::vector<std::string> never;
    std::vector<std::string> labels;
};
// By string table column.
using Glossary = std::map<std::string, std::vector<GlossaryTerm>>;

// The "## Glossary" part of docs/localization.md: a "### Language (`column`)" heading per
// language over a table of Thing | Word | Never | Label.
std::optional<Glossary> parse_glossary(std::string_view markdown, std::string* error);

// The glossary's never-forms a text uses, matched case-insensitively inside words.
std::vector<TextFault> glossary_faults(const std::vector<GlossaryTerm>& terms,
                                       std::string_view text);

// The words of the language's "same as English" row, if it has one.
std::vector<std::string> shared_with_english(const std::vector<GlossaryTerm>& terms);

// Case-insensitive equality for the scripts the glossary uses.
bool same_word(std::string_view a, std::string_view b);

}  // namespace wz::game::test
