// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window opens: at the size it wants where the screen's available
// area (less the window frame's allowance) has room, smaller where it has
// not, never below the window's minimum, centred in the area.
#pragma once

#include <QRect>
#include <QSize>

namespace tarvel::finder {

// What a window manager's frame and title bar take around the client area,
// which is not known before the window is shown.
inline constexpr QSize kFrameAllowance{16, 48};

QRect placeWithin(QSize wanted, QSize minimum, const QRect& available);

}  // namespace tarvel::finder
