#pragma once

#include <string>
#include <utility>
#include <vector>

// Marks an English template for the window's translations; lupdate is told
// to read it as QT_TRANSLATE_NOOP. Here it is the text itself.
#define QUORVEL_TRANSLATE_NOOP(context, text) text

namespace kit {

// A text the window shows in the user's language and the command line in
// English: a template with %1 to %9, marked for translation, and its
// arguments, each a text of its own or plain (a name, a number, a note).
struct Message {
    Message() = default;
    // A plain argument, shown as it is in every language.
    Message(std::string text) : plain(std::move(text)) {}

    const char *form = nullptr;  // the template; null for a plain text
    std::string plain;
    std::vector<Message> args;

    // The template with each %N replaced by argument N in English.
    std::string English() const;
};

// The template `form` (marked with QUORVEL_TRANSLATE_NOOP) with `args`.
Message Text(const char *form, std::vector<Message> args = {});

// `form` with each %N (1 to 9) replaced by args[N-1], in one pass: a
// replacement's own % signs stay as they are, and so do markers without an
// argument.
std::string FillIn(const std::string &form, const std::vector<std::string> &args);

}  // namespace kit
