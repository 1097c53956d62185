#pragma once

#include <QString>

#include <cstddef>
#include <functional>

class QWidget;

// Told the part done of the whole; returns false once the user has cancelled.
using ProgressFn = std::function<bool(std::size_t done, std::size_t total)>;

// Runs `work` on a worker thread while the event loop turns; after 500 ms
// shows a modal progress dialog labelled `label`, with Cancel. Meanwhile the
// user's input to the program's other windows is held back, so that no
// command starts on what the work is using. `work` calls progress(done,
// total), which returns false once the user has cancelled. Returns false
// when cancelled. An exception thrown by `work` reaches the caller.
bool RunInBackground(QWidget *parent, const QString &label, const std::function<void(const ProgressFn &)> &work);
