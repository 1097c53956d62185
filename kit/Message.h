#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Marks an English template for the window's translations; lupdate is told
// to read it as QT_TRANSLATE_NOOP. Here it is the text itself.
#define QUORVEL_TRANSLATE_NOOP(context, text) text
// The same for a template with %n, a count: lupdate reads it as
// QT_TRANSLATE_N_NOOP, so that each language gives its own plural forms.
#define QUORVEL_TRANSLATE_N_NOOP(context, text) text

namespace kit {

// A text the window shows in the user's language and the command line in
// English: a template with %1 to %9, marked for translation, and its
// arguments, each a text of its own or plain (a name, a number, a note).
struct Message {
    Message() = default;
    // A plain argument, shown as it is in every language.
    Message(std::string text) : plain(std::move(text)) {}
    Message(const char *text) : plain(text) {}

    const char *form = nullptr;  // the template; null for a plain text
    std::string plain;
    std::vector<Message> args;
    // With a count, `form` holds %n and speaks of many; English says `one`
    // when the count is 1, and the window asks the language's plural form.
    std::optional<int> count;
    const char *one = nullptr;

    // The template with each %N replaced by argument N in English.
    std::string English() const;
    // The English template, the count (if any) put in for %n.
    std::string EnglishForm() const;
    bool Empty() const { return !form && plain.empty(); }
};

// The template `form` (marked with QUORVEL_TRANSLATE_NOOP) with `args`.
Message Text(const char *form, std::vector<Message> args = {});

// The template `many` (marked with QUORVEL_TRANSLATE_N_NOOP) for `count`
// things, `one` (English only; null: `many` for every count) for a single
// one; %n in them is the count.
Message Counted(int count, const char *one, const char *many, std::vector<Message> args = {});

// Each message in English.
std::vector<std::string> English(const std::vector<Message> &messages);

// In English, as the command line says it.
inline std::ostream &operator<<(std::ostream &out, const Message &message) { return out << message.English(); }

// `form` with each %N (1 to 9) replaced by args[N-1], in one pass: a
// replacement's own % signs stay as they are, and so do markers without an
// argument.
std::string FillIn(const std::string &form, const std::vector<std::string> &args);

}  // namespace kit
