// ICU's <unicode/uchar.h>, answered by the browser: see icu_web.h.
#pragma once
#include "icu_web.h"
