/*
 * Empty text stays false; the loop stops at the first non-digit.
 */
#include "app/shell/CzyTylkoCyfry.h"

void CzyTylkoCyfry(const QString& text, bool& result) {
    result = false;
    for (const QChar c : text) {
        result = c >= u'0' && c <= u'9';
        if (!result)
            return;
    }
}
