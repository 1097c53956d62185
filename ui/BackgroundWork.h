#pragma once

#include <QString>
#include <cstddef>
#include <functional>

class QWidget;

// Runs `work` on a worker thread while the event loop turns; after 500 ms shows a modal progress dialog with Cancel.
// `work` calls progress(done, total), which returns false once the user has cancelled. Returns false when cancelled.
using ProgressFn = std::function<bool(std::size_t done, std::size_t total)>;
bool RunInBackground(QWidget *parent, const QString &label, const std::function<void(const ProgressFn &)> &work);
