#pragma once

#include <QString>

// result: the text is non-empty and every character is one of the digits 0 to 9.
void CzyTylkoCyfry(const QString& text, bool& result);
