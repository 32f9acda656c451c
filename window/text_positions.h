// Positions in a text box's text: the calculator counts characters (Unicode
// code points), Qt counts UTF-16 units. They differ only for characters
// outside the Basic Multilingual Plane, which take two units.
#pragma once

#include <QStringView>

#include <cstddef>

namespace tarvel {

// The number of characters before the UTF-16 position pos of text.
std::size_t CharsBefore(QStringView text, qsizetype pos);

// The UTF-16 position after the first chars characters of text; the end of
// the text if it has fewer.
qsizetype Utf16Position(QStringView text, std::size_t chars);

}  // namespace tarvel
