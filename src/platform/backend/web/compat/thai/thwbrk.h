// libthai's wide-character word breaking: see thbrk.h.
#pragma once
#include "thbrk.h"
