// SPDX-License-Identifier: GPL-3.0-or-later
// A save as the user sees it: the window goes on drawing while it runs,
// and a save that lasts more than a moment shows how far it is, with a
// button that cancels it.
#pragma once

class QWidget;

namespace tarvel::finder {

class TableSave;

// How long a save runs before its progress is shown: a short one shows
// nothing, not even a flash.
inline constexpr int kProgressAfterMs = 200;

// Starts the save and returns when it is over, keeping the window's events
// going meanwhile. False if the program was told to quit first; the save
// is then cancelled when it is destroyed.
bool runWithProgress(TableSave& save, QWidget* parent);

}  // namespace tarvel::finder
