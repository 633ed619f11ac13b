#include "core/SystemReason.h"

#include <clocale>
#include <cstring>
#include <locale.h>

std::string SystemReason(int number) {
    // The "C" locale's messages are the untranslated ones, and gettext
    // ignores LANGUAGE for it.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (!english) return std::strerror(number);
    return ::strerror_l(number, english);
}
