#pragma once

#include "kit/Message.h"

#include <QString>

// `message` in the user's language: its template translated in `context`,
// then filled in with its arguments, each translated the same way.
QString TranslatedMessage(const char *context, const kit::Message &message);

// Each of `lines` translated so, each ended by a line break.
QString TranslatedLines(const char *context, const std::vector<kit::Message> &lines);
