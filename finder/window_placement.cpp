// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_placement.h"

#include <algorithm>

namespace tarvel::finder {

QRect placeWithin(QSize wanted, QSize minimum, const QRect& available) {
    const QSize room = (available.size() - kFrameAllowance).expandedTo(QSize(0, 0));
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    // The frame around the client area: a border of half the allowance's
    // width on each side, the title bar above taking the rest of its height.
    const int border = kFrameAllowance.width() / 2;
    const int title = kFrameAllowance.height() - border;
    QRect frame(QPoint(0, 0), size + kFrameAllowance);
    frame.moveCenter(available.center());
    // A window larger than the area keeps its title bar in it.
    frame.moveLeft(std::max(frame.left(), available.left()));
    frame.moveTop(std::max(frame.top(), available.top()));
    return {frame.topLeft() + QPoint(border, title), size};
}

}  // namespace tarvel::finder
