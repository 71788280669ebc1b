#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/catalogue.h"
#include "program/host.h"
#include "program/message_numbers.h"

namespace tarvelo {

struct ProgramState;

// The neutral address that ends message 2505 and begins the About box's caption.
inline constexpr const char* kAuthorAddress = "https://tarvelo.example.org";
// The About box's caption: the address, then the version and its date.
std::string AboutCaption();

// Every text the program shows outside its window layouts, by number 0..3000; the
// unfilled slots hold the empty text.
struct MessageTable {
  std::array<std::string, 3001> slots;
};

// Every slot in the language (Spanish, the texts as they stand, by default).
void LoadMessageTable(MessageTable& table, Language language = Language::Spanish);
const std::string& MessageText(const MessageTable& table, int n);
const std::string& MessageText(const ProgramState& state, int n);

// The text a failure is reported with: the slot's text, followed for the refused-format
// messages by what the file held.
std::string ErrorText(const ProgramState& state, int n);

// The message boxes. All go through the state's host, which shows them modally.
void ShowNotice(ProgramState& state, int n);
BoxAnswer AskYesNoCancel(ProgramState& state, int n);
void ShowErrorBox(ProgramState& state, const std::string& text);
void ShowErrorNumber(ProgramState& state, int n);
void ShowInfoBox(ProgramState& state, const std::string& text);
// Nothing for 0; otherwise the message in an information box titled "Tarvelo".
void ReportError(ProgramState& state, int n);

// text with each %1, %2, ... replaced by the value of that number.
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values);

// A long task's first status line: message n and the whole percent done ("… 45 %").
std::string ProgressText(const ProgramState& state, int n, int percent);

// The decoder's refusals, whose texts name the file (%1) and what is wrong with it (%2).
bool IsDecoderRefusal(int n);

// The error text shown when a typed integer field does not convert, naming the text.
std::string IntegerConversionText(const ProgramState& state, const std::string& typed);

}  // namespace tarvelo
