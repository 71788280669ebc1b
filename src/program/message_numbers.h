#pragma once

// The numbers of the message table's texts that the program names, in the table's order.
// Every operation that can fail returns one of the error codes (0 for success); the others
// are captions, status lines, questions and read-out fragments.

namespace tarvelo {

// Texts of dialogs.
inline constexpr int kMessageNoticeHead = 36;  // empty: the head of every notice's text
inline constexpr int kMessageErrorTitle = 45;  // "ERROR"
inline constexpr int kMessageResetQuestion = 224;
inline constexpr int kMessagePasteQuestion = 225;
inline constexpr int kMessageNoClipboardText = 226;
inline constexpr int kMessageHalfRow = 227;        // "Hay una línea en la que no hay dos valores"
inline constexpr int kMessageCellError = 228;      // "Error de cálculo en la celda"
inline constexpr int kMessageNoDataInRow1 = 1230;  // "No hay datos en la línea 1"
inline constexpr int kMessagePartialsCaption = 1231;

// Error reports and the error codes operations return.
inline constexpr int kMessageErrorCaption = 1998;  // "ERROR", of the go-to box
inline constexpr int kMessageNoMemory = 2001;
inline constexpr int kMessageFileNotCreated = 2002;
inline constexpr int kMessageWriteFailed = 2003;
inline constexpr int kMessageFormatWriteFailed = 2004;
inline constexpr int kMessageNoInputDevice = 2005;
inline constexpr int kMessageDiskFull = 2006;
inline constexpr int kMessageCannotRead = 2007;
inline constexpr int kMessageNotRiff = 2008;
inline constexpr int kMessageNotWave = 2009;
inline constexpr int kMessageNoFormat = 2010;
inline constexpr int kMessageFormatReadFailed = 2011;
inline constexpr int kMessageNoData = 2012;
inline constexpr int kMessageNoOutputDevice = 2013;
inline constexpr int kMessageReadFailed = 2014;
inline constexpr int kMessageCannotSave = 2016;
inline constexpr int kMessageNoSound = 2017;  // a data chunk of no frames
inline constexpr int kMessageOutputNotOpened = 2018;
inline constexpr int kMessageCopyrightNotWritten = 2019;
inline constexpr int kMessageOutputFormatNotWritten = 2020;
inline constexpr int kMessageDataNotWritten = 2021;
inline constexpr int kMessageTimeNotPositive = 2023;  // "El tiempo de síntesis debe de ser mayor que 0."
inline constexpr int kMessageNotNonNegative = 2024;   // "Debe de ser un número mayor o igual que 0."
inline constexpr int kMessageImportSourceNotOpened = 2029;
inline constexpr int kMessageExchangeNotWritten = 2035;
inline constexpr int kMessageExchangeNotRead = 2036;
inline constexpr int kMessageSyntax1 = 2039;
inline constexpr int kMessageSyntax2 = 2040;
inline constexpr int kMessageCalculation1 = 2041;
inline constexpr int kMessageCalculation2 = 2042;
inline constexpr int kMessageAborted = 2043;  // "Proceso de síntesis interrumpido por el usuario"

// This program's own messages. The refused-format ones (2044, 2045, 2049, 2051) end with
// what the file held, as %1.
inline constexpr int kMessageUnsupportedSampleSize = 2044;
inline constexpr int kMessageUnsupportedChannels = 2045;
// "'%1' no es un valor entero válido.": a typed text that is not a whole number.
inline constexpr int kMessageNotAnInteger = 2046;
// A score whose tempo line is 0 or below, and one whose waveform line is neither 1 nor 2.
inline constexpr int kMessageScoreTempo = 2047;
inline constexpr int kMessageScoreWaveform = 2048;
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
// The working folder refused at start-up: another user's or writable by others (2055), or
// not made (2056); %1 is the folder's name.
inline constexpr int kMessageWorkingFolderNotOwn = 2055;
inline constexpr int kMessageWorkingFolderNotMade = 2056;
// A recording that its input device cut short (the sound server went away, the device was
// unplugged); shown once what was recorded is open.
inline constexpr int kMessageRecordingCutShort = 2065;
// A dialog's text box standing for a large file (%1 its name, %2 its lines, %3 the
// lines shown), and a text file that "&Abrir..." cannot read.
inline constexpr int kMessageLargeTextShown = 2070;
inline constexpr int kMessageTextNotRead = 2071;
// Writing a user's file (Save As, every -o of the command line, a recording handed over);
// %1 is the file's name: the question before a file is replaced, asked about the name
// really written; a symbolic link refused; no temporary file in the file's folder; an input
// that is not a regular file; a name held by something that is not a regular file.
inline constexpr int kMessageReplaceQuestion = 2100;
inline constexpr int kMessageLinkRefused = 2101;
inline constexpr int kMessageNoTemporaryFile = 2102;
inline constexpr int kMessageInputNotRegular = 2103;
inline constexpr int kMessageOutputNotRegular = 2104;
// A score line longer than the longest the reader holds (%1 its number, %2 that length).
inline constexpr int kMessageScoreLineTooLong = 2115;
// The import's malformed line (%1 its number), and a score's bad note or duration (%1 the
// note's number, %2 its text as written).
inline constexpr int kMessageMalformedLine = 2116;
inline constexpr int kMessageBadNote = 2117;
inline constexpr int kMessageBadDuration = 2118;
// What a conversion made of a file: %1 the original's format, %2 what the copy keeps.
inline constexpr int kMessageConversionSummary = 2119;
// Files that go through the decoder (any sound FFmpeg reads, and WAV encodings the reader
// does not take). The refusals name the file (%1) and, where there is one, what is wrong (%2).
inline constexpr int kMessageDecodeUnknownFormat = 2130;
inline constexpr int kMessageDecodeNoAudio = 2131;
inline constexpr int kMessageDecodeNoDecoder = 2132;
inline constexpr int kMessageDecodeDamaged = 2133;
inline constexpr int kMessageDecodeRate = 2134;
inline constexpr int kMessageDecodeTooLong = 2135;
inline constexpr int kMessageDecodeStalled = 2136;
inline constexpr int kMessageDecodeInterrupted = 2137;
// The decoding's progress text and the first status line once its copy is shown.
inline constexpr int kMessageDecodeProgress = 2138;
inline constexpr int kMessageDecoded = 2139;
// A picture of the view asked at a side outside 1 .. 16384 pixels.
inline constexpr int kMessagePictureSize = 2150;
// The spectrum, spectrogram and pitch: the sound cannot be read for them, a picture or the
// values cannot be written, a stretch too short to analyse, and the spectrogram dialog's
// checks (transform size, hop, top frequency).
inline constexpr int kMessageAnalysisNotRead = 2170;
inline constexpr int kMessagePictureNotWritten = 2171;
inline constexpr int kMessageSpectrumTooShort = 2172;
inline constexpr int kMessageSpectrogramSize = 2173;
inline constexpr int kMessageSpectrogramHop = 2174;
inline constexpr int kMessageSpectrogramTop = 2175;
// Listening to the input: the device does not open, and it stopped working meanwhile.
inline constexpr int kMessageListeningNotOpened = 2190;
inline constexpr int kMessageListeningCutShort = 2191;
// The second status line while recording: %1 the seconds recorded, %2 the kilobytes written.
inline constexpr int kMessageRecordingProgress = 2192;
// The working folder lies inside a folder that other users may change (write to it without
// the sticky bit, or own it): they could put a folder of theirs in its place; %1 its name.
inline constexpr int kMessageWorkingFolderParentShared = 2210;
// Undo brought back a file read where it lies that has changed since: it shows it as it is
// now; %1 the file's name.
inline constexpr int kMessageUndoFileChanged = 2211;
// A sound a session that ended without closing left behind: its name (%1, or 2213 when it
// had none), the date it was last written (%2) and its length (%3); Yes, No or Cancel.
inline constexpr int kMessageLeftOverSound = 2212;
inline constexpr int kMessageLeftOverNoName = 2213;
// The edit commands: the progress line; an edit that needs frames and has none, or a range
// past the end; Escape during an edit; the sound clipboard empty, unreadable or not
// written; a sound that would pass a WAV file's size; a gain or a peak out of range; the
// selection not saved; the two dialogs' captions and labels.
inline constexpr int kMessageEditProgress = 2230;
inline constexpr int kMessageEditEmptyRange = 2231;
inline constexpr int kMessageEditOutsideSound = 2232;
inline constexpr int kMessageEditAborted = 2233;
inline constexpr int kMessageClipboardEmpty = 2234;
inline constexpr int kMessageClipboardNotRead = 2235;
inline constexpr int kMessageClipboardNotWritten = 2236;
inline constexpr int kMessageEditTooLong = 2237;
inline constexpr int kMessageGainOutOfRange = 2238;
inline constexpr int kMessagePeakOutOfRange = 2239;
inline constexpr int kMessageSelectionNotSaved = 2240;
inline constexpr int kMessageGainCaption = 2241;
inline constexpr int kMessageGainLabel = 2242;
inline constexpr int kMessageNormalizeCaption = 2243;
inline constexpr int kMessageNormalizeLabel = 2244;
// A producer's request cut to its size limit: the status line names the length made (%1 ms).
inline constexpr int kMessageLengthLimited = 2250;
// The read-out's lines, whole. The selection's first line: its first frame (%1) alone, or
// with its last (%2); over a channel each frame with its value (%1 frame, %2 value, %3
// frame, %4 value). Its second line: frames (%1), milliseconds (%2) and frequency (%3), the
// interpolated frequency when there is one, and the nearest note last. The pointer's line
// over the channels: milliseconds, frame and each channel's value; over the summary strip:
// milliseconds and frame.
inline constexpr int kMessageReadoutFirst = 2270;
inline constexpr int kMessageReadoutSpan = 2271;
inline constexpr int kMessageReadoutFirstValue = 2272;
inline constexpr int kMessageReadoutSpanValues = 2273;
inline constexpr int kMessageReadoutMeasure = 2274;
inline constexpr int kMessageReadoutMeasurePrecise = 2275;
inline constexpr int kMessageReadoutPointer = 2276;
inline constexpr int kMessageReadoutPointerStereo = 2277;
inline constexpr int kMessageReadoutStrip = 2278;
// A long task's first status line: its text (%1) and how far it is (%2, a whole percent).
inline constexpr int kMessageProgress = 2280;

// Notices, captions, read-out fragments and status lines.
inline constexpr int kMessageNothingToSave = 2502;
inline constexpr int kMessageCaption = 2505;           // "ZARPEL: Tarvelo - " and the address
inline constexpr int kMessageReadoutY = 2512;          // " muestras | Y: "
inline constexpr int kMessageReadoutDuration = 2513;   // " muestras | Tiempo: "
inline constexpr int kMessageReadoutFrequency = 2514;  // " ms. | Frecuencia: "
inline constexpr int kMessageReadoutPrecise = 2515;    // "Frecuencia precisa: "
inline constexpr int kMessageReadoutSamples = 2516;    // " muestras"
inline constexpr int kMessageReadoutEnd = 2517;        // " muestras | Xf: "
inline constexpr int kMessageReadoutTime = 2518;       // "Tiempo: "
inline constexpr int kMessageReadoutC1 = 2519;         // " muestras | C1: "
inline constexpr int kMessageLimitReached = 2520;
inline constexpr int kMessageSelectOneChannel = 2521;
inline constexpr int kMessageSelectTwoIntervals = 2522;
inline constexpr int kMessageOpening = 2523;
inline constexpr int kMessageRecording = 2524;
inline constexpr int kMessagePlaying = 2525;
inline constexpr int kMessageSaving = 2526;
inline constexpr int kMessageSynthesizing = 2527;  // "ESC interrumpir. Sintetizando sonido"
inline constexpr int kMessageSummaryProgress = 2528;
inline constexpr int kMessageCountOutOfRange = 2529;
inline constexpr int kMessageGraphMaxY = 2601;
inline constexpr int kMessageGraphMaxX = 2602;

// Questions.
inline constexpr int kMessageSaveQuestion = 2999;

}  // namespace tarvelo
