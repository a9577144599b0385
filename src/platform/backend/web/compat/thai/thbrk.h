// libthai's word breaker, answered by the browser's Thai dictionary (Intl.Segmenter): Emscripten
// has no libthai, and the page already carries ICU's Thai words.
#pragma once

#include <cstddef>
#include <cstdint>

using thwchar_t = wchar_t;
struct ThBrk;

ThBrk* th_brk_new(const char* dictpath);
void th_brk_delete(ThBrk* brk);
// Writes the positions (in characters, inside the word) where a new word starts; returns how
// many were written, at most `n`.
int th_brk_wc_find_breaks(ThBrk* brk, const thwchar_t* s, int* pos, size_t n);
