// The ad network's words in the twenty languages the phones it serves are set to.
#include "platform/services/ad_copy.h"

#include <array>
#include <utility>

namespace wz {
namespace {

// Picks the short texts shown around an ad in the player's language and fills in the seconds of a
// countdown. A language tag is compared with the table's codes in order, and the first entry that
// fits supplies the whole set of texts; a tag that fits none ends in the English set. The chosen
// set is handed out by reference to constants that are never changed. The countdown patterns in a
// set still hold the mark below, which is replaced in a fresh string on each call.
constexpr std::string_view kSecondsMark = "{n}";

// Kept out of the table because it is the fallback. Fields are filled by position, so the table's
// rows must keep this same order, with the two countdown patterns last.
const AdCopy kEnglish{"Ad",
                      "Advertisement",
                      "From our sponsors",
                      "Close early and there is no reward.",
                      "Close it any time with \u00d7.",
                      "Reward in {n}",
                      "Ends in {n}"};

// Longest codes first, so "zh-Hant" is found before "zh".
const std::array<std::pair<std::string_view, AdCopy>, 19> kCopies{{
    {"zh-Hant",
     {"廣告", "廣告", "贊助商的訊息", "提前關閉就拿不到獎勵。", "隨時點 × 關閉。",
      "{n} 秒後得到獎勵", "{n} 秒後結束"}},
    {"zh",
     {"广告", "广告", "赞助商的信息", "提前关闭就拿不到奖励。", "随时点 × 关闭。",
      "{n} 秒后获得奖励", "{n} 秒后结束"}},
    {"ja",
     {"広告", "広告", "スポンサーからのお知らせ", "途中で閉じると報酬はもらえません。",
      "× でいつでも閉じられます。", "あと {n} 秒で報酬", "あと {n} 秒で終了"}},
    {"ko",
     {"광고", "광고", "후원사의 소식", "일찍 닫으면 보상을 받을 수 없어요.",
      "× 를 눌러 언제든 닫을 수 있어요.", "{n}초 후 보상", "{n}초 후 종료"}},
    {"ar",
     {"إعلان", "إعلان", "رسالة من الراعي", "إذا أغلقته مبكرًا فلن تحصل على المكافأة.",
      "يمكنك إغلاقه في أي وقت بالضغط على ×.", "المكافأة بعد {n}", "ينتهي بعد {n}"}},
    {"es",
     {"Anuncio", "Anuncio", "De nuestros patrocinadores", "Si lo cierras antes, no hay recompensa.",
      "Ciérralo cuando quieras con ×.", "Recompensa en {n}", "Termina en {n}"}},
    {"fr",
     {"Pub", "Publicité", "De nos partenaires", "Fermez avant la fin et pas de récompense.",
      "Fermez-la quand vous voulez avec ×.", "Récompense dans {n}", "Fin dans {n}"}},
    {"de",
     {"Anzeige", "Werbung", "Von unseren Partnern", "Wer vorher schließt, bekommt keine Belohnung.",
      "Jederzeit mit × schließen.", "Belohnung in {n}", "Endet in {n}"}},
    {"ru",
     {"Реклама", "Реклама", "От наших спонсоров", "Закроете раньше — награды не будет.",
      "Закрыть можно в любой момент: ×.", "Награда через {n}", "Конец через {n}"}},
    {"uk",
     {"Реклама", "Реклама", "Від наших спонсорів", "Закриєте раніше — нагороди не буде.",
      "Закрити можна будь-коли: ×.", "Нагорода через {n}", "Кінець через {n}"}},
    {"pt",
     {"Anúncio", "Anúncio", "Dos nossos patrocinadores", "Se fechar antes, não há recompensa.",
      "Feche quando quiser no ×.", "Recompensa em {n}", "Termina em {n}"}},
    {"id",
     {"Iklan", "Iklan", "Dari sponsor kami", "Tutup lebih awal, hadiahnya hilang.",
      "Tutup kapan saja dengan ×.", "Hadiah dalam {n}", "Selesai dalam {n}"}},
    {"hi",
     {"विज्ञापन", "विज्ञापन", "हमारे प्रायोजकों की ओर से", "पहले बंद करने पर इनाम नहीं मिलेगा।",
      "× दबाकर कभी भी बंद करें।", "{n} में इनाम", "{n} में ख़त्म"}},
    {"vi",
     {"Quảng cáo", "Quảng cáo", "Từ nhà tài trợ", "Đóng sớm sẽ không nhận được thưởng.",
      "Bấm × để đóng bất cứ lúc nào.", "Nhận thưởng sau {n}", "Kết thúc sau {n}"}},
    {"tr",
     {"Reklam", "Reklam", "Sponsorlarımızdan", "Erken kapatırsan ödül yok.",
      "İstediğin an × ile kapat.", "Ödüle {n} sn", "Bitişe {n} sn"}},
    {"pl",
     {"Reklama", "Reklama", "Od naszych sponsorów", "Zamkniesz wcześniej — nie dostaniesz nagrody.",
      "Zamknij w każdej chwili przez ×.", "Nagroda za {n}", "Koniec za {n}"}},
    {"th",
     {"โฆษณา", "โฆษณา", "จากผู้สนับสนุนของเรา", "ปิดก่อนจบจะไม่ได้รับรางวัล", "กด × เพื่อปิดได้ทุกเมื่อ",
      "รับรางวัลใน {n}", "จบใน {n}"}},
    {"nl",
     {"Reclame", "Advertentie", "Van onze sponsors", "Eerder sluiten betekent geen beloning.",
      "Sluit hem wanneer je wilt met ×.", "Beloning over {n}", "Klaar over {n}"}},
    {"ro",
     {"Reclamă", "Reclamă", "De la sponsorii noștri",
      "Dacă o închizi mai devreme, nu primești recompensa.", "O poți închide oricând cu ×.",
      "Recompensă în {n}", "Se termină în {n}"}},
}};

// "pt-BR" and "pt_BR" are Portuguese; "zh-Hant-TW" is traditional Chinese.
bool names_language(std::string_view language, std::string_view code) {
    // A tag shorter than the code gives a shorter piece and fails here, so past this line the tag
    // is at least as long as the code. Case counts: "PT" does not match "pt".
    if (language.substr(0, code.size()) != code) return false;
    // The size test must come first, as it keeps the index inside the tag. With "pt-BR" the
    // character at index 2 is '-', so it matches; a longer word such as "idx" is not taken for
    // "id".
    return language.size() == code.size() || language[code.size()] == '-' ||
           language[code.size()] == '_';
}

const AdCopy* find_copy(std::string_view language) {
    // Bound by reference, so the address returned points into the table and not at a loop copy.
    for (const auto& [code, copy] : kCopies)
        if (names_language(language, code)) return &copy;
    // Null rather than English lets a caller try another tag before falling back.
    return nullptr;
}

}  // namespace

const AdCopy& ad_copy_for(std::string_view language) {
    const AdCopy* copy = find_copy(language);
    return copy ? *copy : kEnglish;
}

// The language decides first: "de" with "fr-FR" gives German, while "sv" with "fr-FR" gives
// French, since "sv" has no entry.
const AdCopy& ad_copy_for(std::string_view language, std::string_view locale) {
    if (const AdCopy* copy = find_copy(language)) return *copy;
    if (const AdCopy* copy = find_copy(locale)) return *copy;
    return kEnglish;
}

// The pattern must not be null. "Reward in {n}" with 5 becomes "Reward in 5".
std::string ad_countdown(const char* pattern, int seconds) {
    std::string text = pattern;
    // Some patterns begin with the mark, so position 0 is a valid find. Only the first mark is
    // replaced, and a pattern without one comes back unchanged.
    if (const size_t at = text.find(kSecondsMark); at != std::string::npos)
        text.replace(at, kSecondsMark.size(), std::to_string(seconds));
    return text;
}

}  // namespace wz
