#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "program/host.h"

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

void LoadMessageTable(MessageTable& table);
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

// Messages of this program beyond the original table.
inline constexpr int kMessageUnsupportedSampleSize = 2044;
inline constexpr int kMessageUnsupportedChannels = 2045;
// "'%1' no es un valor entero válido.": a typed text that is not a whole number.
inline constexpr int kMessageNotAnInteger = 2046;
// A score whose tempo line is 0 or below, and one whose waveform line is neither 1 nor 2.
inline constexpr int kMessageScoreTempo = 2047;
inline constexpr int kMessageScoreWaveform = 2048;
// The working folder refused at start-up: another user's or writable by others (2055), or
// not made (2056); the folder's name follows the text.
inline constexpr int kMessageWorkingFolderNotOwn = 2055;
inline constexpr int kMessageWorkingFolderNotMade = 2056;
// A dialog's text box standing for a large file (%1 its name, %2 its lines, %3 the
// lines shown), and a text file that "&Abrir..." cannot read.
inline constexpr int kMessageLargeTextShown = 2070;
inline constexpr int kMessageTextNotRead = 2071;
// Files whose rate is 0 or above 1,000,000, that state no channel, or whose format chunk is
// shorter than 16 bytes.
inline constexpr int kMessageUnsupportedRate = 2049;
inline constexpr int kMessageNoChannels = 2050;
inline constexpr int kMessageShortFormat = 2051;
// The conversion of a file that cannot be shown as it lies into a copy in the working file:
// its progress text, the status line once it is shown, and the failure to write the copy.
inline constexpr int kMessageConversionProgress = 2052;
inline constexpr int kMessageConverted = 2053;
inline constexpr int kMessageConversionNotWritten = 2054;
// A recording that its input device cut short (the sound server went away, the device was
// unplugged); shown once what was recorded is open.
inline constexpr int kMessageRecordingCutShort = 2065;
// Listening to the input: the device does not open, and it stopped working meanwhile.
inline constexpr int kMessageListeningNotOpened = 2190;
inline constexpr int kMessageListeningCutShort = 2191;
// The second status line while recording: %1 the seconds recorded, %2 the kilobytes written.
inline constexpr int kMessageRecordingProgress = 2192;

// A producer's request cut to its size limit: the status line names the length made (%1 ms).
inline constexpr int kMessageLengthLimited = 2250;
// The spectrum, spectrogram and pitch: the sound cannot be read for them, a picture or the
// values cannot be written, a stretch too short to analyse, and the spectrogram dialog's
// checks (transform size, hop, top frequency).
inline constexpr int kMessageAnalysisNotRead = 2170;
inline constexpr int kMessagePictureNotWritten = 2171;
inline constexpr int kMessageSpectrumTooShort = 2172;
inline constexpr int kMessageSpectrogramSize = 2173;
inline constexpr int kMessageSpectrogramHop = 2174;
inline constexpr int kMessageSpectrogramTop = 2175;
// A score line longer than the longest the reader holds (%1 its number, %2 that length).
inline constexpr int kMessageScoreLineTooLong = 2115;

// text with each %1, %2, ... replaced by the value of that number.
std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> values);

// The error text shown when a typed integer field does not convert, naming the text.
std::string IntegerConversionText(const ProgramState& state, const std::string& typed);

}  // namespace tarvelo
