// SPDX-License-Identifier: GPL-3.0-or-later
// Texts and positions between the calculator and Qt. The calculator's texts
// are UTF-8 and it counts characters (Unicode code points); Qt's are UTF-16
// and it counts UTF-16 units. Positions differ only for characters outside
// the Basic Multilingual Plane, which take two units.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <cstddef>
#include <string_view>

namespace tarvel {

// Every character kept, a leading U+FEFF too, which QString::fromUtf8 would
// take for a byte order mark and drop: the box must show what the
// calculator holds.
inline QString toQString(std::string_view text) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// The number of characters before the UTF-16 position pos of text.
std::size_t charsBefore(QStringView text, qsizetype pos);

// The UTF-16 position after the first chars characters of text; the end of
// the text if it has fewer.
qsizetype utf16Position(QStringView text, std::size_t chars);

}  // namespace tarvel
