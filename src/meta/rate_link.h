// The two places a rating sends the player: the store page, or a feedback mail.
#pragma once

#include <string>
#include <string_view>

namespace wz::game {

// The store's web address; its path and query are fixed, the application is ours.
inline constexpr const char* kStoreWebAddress = "https://play.google.com";
inline constexpr const char* kStorePagePath = "/store/apps/details";
inline constexpr const char* kApplicationId = "org.wizzle.game";

// Form-style escaping (letters, digits and "*-._" kept, a space as "+", every other byte of
// the UTF-8 text as %XX), then every "+" written as "%20", so mail programs show spaces.
std::string escape_for_mail(std::string_view text);

std::string store_page_link(std::string_view application_id);

// "mailto:" + address + "?subject=" + the escaped subject (with " [N Stars]" appended when
// the rating is to be included) + "&body=" + the escaped body.
std::string feedback_mail_link(std::string_view to_email, std::string_view subject,
                               std::string_view body, int rating, bool include_rating);

}  // namespace wz::game
