#pragma once

#include "kit/Message.h"

#include <QString>

// `message` in the user's language: its template translated in `context`,
// then filled in with its arguments, each translated the same way.
QString TranslatedMessage(const char *context, const kit::Message &message);
