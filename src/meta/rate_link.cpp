// The store page and feedback mail links of the rating flow, with the mail's escaping.
#include "meta/rate_link.h"

namespace wz::game {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::string_view kPlusEscaped = "%20";

bool kept_as_is(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string escape_for_mail(std::string_view text) {
    std::string form;
    for (unsigned char c : text) {
        if (kept_as_is(c)) {
            form += char(c);
        } else if (c == ' ') {
            form += '+';
        } else {
            form += '%';
            form += kHexDigits[c >> 4];
            form += kHexDigits[c & 0xF];
        }
    }
    // A "+" in the text itself was escaped above, so only the spaces turn into %20 here.
    std::string out;
    for (char c : form) {
        if (c == '+')
            out += kPlusEscaped;
        else
            out += c;
    }
    return out;
}

std::string store_page_link(std::string_view application_id) {
    return std::string(kStoreWebAddress) + kStorePagePath +
           "?id=" + escape_for_mail(application_id);
}

std::string feedback_mail_link(std::string_view to_email, std::string_view subject,
                               std::string_view body, int rating, bool include_rating) {
    std::string full_subject(subject);
    if (include_rating) full_subject += " [" + std::to_string(rating) + " Stars]";
    return "mailto:" + std::string(to_email) + "?subject=" + escape_for_mail(full_subject) +
           "&body=" + escape_for_mail(body);
}

}  // namespace wz::game
