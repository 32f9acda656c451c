// SPDX-License-Identifier: GPL-3.0-or-later
// The core's and the table library's texts, UTF-8 in a string view, as Qt
// strings for the window, and the window's own texts translated.
#pragma once

#include <QString>

#include <string_view>

#include "translation.h"

namespace tarvel::finder {

inline QString qText(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The window's own text in the language in use.
inline QString qTr(const char* english) { return QString::fromUtf8(_(english)); }

}  // namespace tarvel::finder
