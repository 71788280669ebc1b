// The one place that calls FFmpeg: the first audio stream of a file, decoded into a WAV copy
// of the program's own layout.
#include "document/audio_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswresample/version.h>
}

#include <dlfcn.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "document/number_text.h"
#include "document/wave_conversion.h"
#include "document/wave_writer.h"
#include "platform/file_reading.h"
#include "platform/own_files.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// FFmpeg's libraries are loaded at the first decoding, not linked: linking them would map some
// 130 libraries into every run of tarvelo-cli, about 25 ms before its first line, for the
// many commands that never decode. Every function the decoder calls, by library:
#define TARVELO_FFMPEG_FUNCTIONS(X)         \
  X(avutil, av_channel_layout_compare)      \
  X(avutil, av_channel_layout_copy)         \
  X(avutil, av_channel_layout_uninit)       \
  X(avformat, av_demuxer_iterate)           \
  X(avutil, av_dict_free)                   \
  X(avutil, av_dict_set)                    \
  X(avformat, av_find_input_format)         \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_frame_unref)                 \
  X(avutil, av_free)                        \
  X(avutil, av_freep)                       \
  X(avutil, av_log_set_level)               \
  X(avutil, av_malloc)                      \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, av_packet_unref)               \
  X(avformat, av_read_frame)                \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_find_decoder)          \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_get_name)              \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_send_packet)           \
  X(avformat, avformat_alloc_context)       \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, avformat_open_input)          \
  X(avformat, avio_alloc_context)           \
  X(avformat, avio_context_free)            \
  X(swresample, swr_alloc_set_opts2)        \
  X(swresample, swr_convert)                \
  X(swresample, swr_free)                   \
  X(swresample, swr_get_out_samples)        \
  X(swresample, swr_init)

struct Ffmpeg {
#define TARVELO_FFMPEG_MEMBER(library, name) decltype(&::name) name = nullptr;
  TARVELO_FFMPEG_FUNCTIONS(TARVELO_FFMPEG_MEMBER)
#undef TARVELO_FFMPEG_MEMBER
};

// The table, resolved once for the process's life; null when a library or a function is
// missing. The libraries stay loaded.
const Ffmpeg* LoadFfmpeg() {
  static const Ffmpeg* const loaded = []() -> const Ffmpeg* {
    static Ffmpeg table;
    auto open = [](const char* name) { return ::dlopen(name, RTLD_NOW | RTLD_LOCAL); };
    void* const avutil = open("libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR));
    void* const avcodec = open("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR));
    void* const avformat = open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    void* const swresample = open("libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR));
    if (avutil == nullptr || avcodec == nullptr || avformat == nullptr || swresample == nullptr) return nullptr;
#define TARVELO_FFMPEG_RESOLVE(library, name)                                   \
  table.name = reinterpret_cast<decltype(table.name)>(::dlsym(library, #name)); \
  if (table.name == nullptr) return nullptr;
    TARVELO_FFMPEG_FUNCTIONS(TARVELO_FFMPEG_RESOLVE)
#undef TARVELO_FFMPEG_RESOLVE
    table.av_log_set_level(AV_LOG_QUIET);  // its lines would reach the window program's terminal
    return &table;
  }();
  return loaded;
}

// Only called once LoadFfmpeg has answered.
const Ffmpeg& Ff() { return *LoadFfmpeg(); }

constexpr int kIoBufferBytes = 1 << 16;
constexpr std::size_t kWriteBytes = 1 << 20;  // per write of the copy
constexpr std::int32_t kHighestRate = 1000000;
// The copy is a WAV file: its RIFF size is 32 bits, and the head takes 134 bytes.
constexpr std::int64_t kLargestData = 0xFFFFFFFFLL - kWrittenDataOffset;
// A stream that neither reads a new byte nor yields a sample in this many steps in a row, or
// for this long, has stalled.
constexpr std::int64_t kStallSteps = 1 << 16;
constexpr auto kStallTime = std::chrono::seconds(10);

constexpr ProducerMessages kCopyMessages{kMessageConversionNotWritten, kMessageConversionNotWritten,
                                         kMessageConversionNotWritten, kMessageConversionNotWritten};

using Clock = std::chrono::steady_clock;

// The input as FFmpeg reads it: through the program's own file (a regular file, or bytes in
// memory), never through FFmpeg's protocols, so a name is never taken for an address.
struct Input {
  RiffFile* file = nullptr;
  std::int64_t size = -1;
  std::int64_t furthest = 0;  // the furthest byte read so far
  Clock::time_point lastProgress = Clock::now();
  bool stalled = false;

  void Progressed() { lastProgress = Clock::now(); }
};

int ReadInput(void* opaque, std::uint8_t* buffer, int size) {
  auto* in = static_cast<Input*>(opaque);
  const std::int64_t got = in->file->Read(buffer, std::size_t(size));
  if (got < 0) return AVERROR(EIO);
  if (got == 0) return AVERROR_EOF;
  if (in->file->Position() > in->furthest) {
    in->furthest = in->file->Position();
    in->Progressed();
  }
  return int(got);
}

std::int64_t SeekInput(void* opaque, std::int64_t offset, int whence) {
  auto* in = static_cast<Input*>(opaque);
  if (whence & AVSEEK_SIZE) return in->size >= 0 ? in->size : AVERROR(ENOSYS);
  whence &= ~AVSEEK_FORCE;
  std::int64_t target = offset;
  if (whence == SEEK_CUR)
    target += in->file->Position();
  else if (whence == SEEK_END) {
    if (in->size < 0) return AVERROR(ENOSYS);
    target += in->size;
  } else if (whence != SEEK_SET) {
    return AVERROR(EINVAL);
  }
  return in->file->Seek(target) < 0 ? AVERROR(EIO) : target;
}

// Called by FFmpeg inside its own loops: a nonzero answer ends the call in progress.
int InterruptStalled(void* opaque) {
  auto* in = static_cast<Input*>(opaque);
  if (Clock::now() - in->lastProgress > kStallTime) in->stalled = true;
  return in->stalled ? 1 : 0;
}

// Playlists, concatenations and references to other files would make FFmpeg open further
// inputs by name: a sound file is read alone.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

std::string Lower(std::string text) {
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// FFmpeg names a demuxer by its family ("mov,mp4,m4a,3gp,3g2,mj2"): the member the file's
// extension names, else "mp4" for that family, else the first.
std::string ContainerName(const AVInputFormat* format, const std::string& name) {
  const std::string family = format->name;
  const std::size_t slash = name.find_last_of('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  const std::size_t dot = base.find_last_of('.');
  const std::string extension = dot == std::string::npos ? std::string() : Lower(base.substr(dot + 1));
  std::vector<std::string> members;
  for (std::size_t from = 0; from <= family.size();) {
    const std::size_t comma = std::min(family.find(',', from), family.size());
    members.push_back(family.substr(from, comma - from));
    from = comma + 1;
  }
  if (!extension.empty() && std::find(members.begin(), members.end(), extension) != members.end()) return extension;
  if (std::find(members.begin(), members.end(), "mp4") != members.end()) return "mp4";
  return members.front();
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Seconds to a tenth, as the user is shown them.
std::string SecondsText(Language language, double seconds) {
  return ShownNumberText(language, std::round(seconds * 10) / 10);
}

// Every FFmpeg object of one decoding, released on every way out.
struct Decoding {
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;

  ~Decoding() {
    Ff().av_frame_free(&frame);
    Ff().av_packet_free(&packet);
    Ff().swr_free(&resampler);
    Ff().avcodec_free_context(&codec);
    Ff().avformat_close_input(&format);
    if (io != nullptr) Ff().av_freep(&io->buffer);
    Ff().avio_context_free(&io);
  }
};

// The copy being written: its head once the first frame tells the format, then the first
// two channels of every frame as 16-bit samples.
class CopyWriter {
 public:
  CopyWriter(const std::string& path) : path_(path) {}

  bool started() const { return started_; }
  std::int64_t frames() const { return frames_; }

  int Start(std::int32_t channels, std::int32_t rate) {
    started_ = true;
    channels_ = channels;
    if (!file_.Create(path_)) return kMessageConversionNotWritten;
    WaveFormatRecord record;
    record.formatTag = 1;
    record.channels = std::uint16_t(channels);
    record.sampleRate = std::uint32_t(rate);
    record.blockAlign = std::uint16_t(2 * channels);
    record.bytesPerSecond = record.sampleRate * record.blockAlign;
    record.bitsPerSample = 16;
    record.extraSize = 0;
    buffer_.reserve(kWriteBytes);
    return WriteWaveHead(file_, chunks_, record, kCopyMessages, kDecodedIcopText);
  }

  // frames of `stride` interleaved 16-bit samples, of which the first channels_ are kept.
  int Put(const std::int16_t* samples, int frames, int stride) {
    const std::int64_t bytes = std::int64_t(frames) * channels_ * 2;
    if (dataBytes_ + bytes > kLargestData || frames_ + frames > INT32_MAX) return kMessageDecodeTooLong;
    if (stride == channels_) {
      Append(samples, std::size_t(bytes));
    } else {
      for (int f = 0; f < frames; ++f) Append(samples + std::ptrdiff_t(f) * stride, std::size_t(channels_) * 2);
    }
    dataBytes_ += bytes;
    frames_ += frames;
    if (buffer_.size() >= kWriteBytes) return Flush();
    return 0;
  }

  int Finish() {
    if (const int failed = Flush(); failed != 0) return failed;
    if (file_.Ascend(chunks_.data) != RiffStatus::Ok || file_.Ascend(chunks_.riff) != RiffStatus::Ok)
      return kMessageConversionNotWritten;
    file_.Close();
    return 0;
  }

  // A copy that failed is no sound: left empty rather than half-written.
  void Abandon() {
    file_.Close();
    if (const int fd = OpenOwnFileForWriting(path_); fd >= 0) ::close(fd);
  }

 private:
  void Append(const std::int16_t* samples, std::size_t bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(samples);
    buffer_.insert(buffer_.end(), p, p + bytes);  // the machine is little-endian, as the file
  }
  int Flush() {
    if (!buffer_.empty() && !file_.Write(buffer_.data(), buffer_.size())) return kMessageConversionNotWritten;
    buffer_.clear();
    return 0;
  }

  std::string path_;
  RiffFile file_;
  WaveChunks chunks_;
  std::vector<std::uint8_t> buffer_;
  std::int32_t channels_ = 0;
  std::int64_t dataBytes_ = 0;
  std::int64_t frames_ = 0;
  bool started_ = false;
};

// Turns decoded frames into 16-bit interleaved samples with FFmpeg's own conversion, the one
// `ffmpeg -f s16le` uses: all channels kept (the writer drops those past the second), the
// stream's first rate and layout held should a later frame change them.
class SampleConverter {
 public:
  ~SampleConverter() {
    Ff().swr_free(&resampler_);
    Ff().av_channel_layout_uninit(&inLayout_);
    Ff().av_channel_layout_uninit(&outLayout_);
  }

  // The converted samples of frame (null drains what the resampler holds) into samples,
  // frames of stride interleaved channels; false on a failure.
  bool Convert(const AVFrame* frame, const std::int16_t*& samples, int& frames, int& stride) {
    frames = 0;
    samples = nullptr;
    if (frame == nullptr) {
      stride = outLayout_.nb_channels;
      return resampler_ == nullptr || Run(nullptr, 0, samples, frames);
    }
    if (outLayout_.nb_channels == 0) {
      if (Ff().av_channel_layout_copy(&outLayout_, &frame->ch_layout) < 0) return false;
      outRate_ = frame->sample_rate;
    }
    stride = outLayout_.nb_channels;
    const bool same = frame->format == AV_SAMPLE_FMT_S16 && frame->sample_rate == outRate_ &&
                      Ff().av_channel_layout_compare(&frame->ch_layout, &outLayout_) == 0;
    if (same && resampler_ == nullptr) {
      frames = frame->nb_samples;
      samples = reinterpret_cast<const std::int16_t*>(frame->extended_data[0]);
      return true;
    }
    if (resampler_ == nullptr || frame->format != inFormat_ || frame->sample_rate != inRate_ ||
        Ff().av_channel_layout_compare(&frame->ch_layout, &inLayout_) != 0) {
      if (!Configure(frame)) return false;
    }
    return Run(frame, frame->nb_samples, samples, frames);
  }

 private:
  bool Configure(const AVFrame* frame) {
    Ff().swr_free(&resampler_);
    Ff().av_channel_layout_uninit(&inLayout_);
    if (Ff().av_channel_layout_copy(&inLayout_, &frame->ch_layout) < 0) return false;
    inFormat_ = frame->format;
    inRate_ = frame->sample_rate;
    if (Ff().swr_alloc_set_opts2(&resampler_, &outLayout_, AV_SAMPLE_FMT_S16, outRate_, &inLayout_,
                                 AVSampleFormat(inFormat_), inRate_, 0, nullptr) < 0)
      return false;
    return Ff().swr_init(resampler_) >= 0;
  }

  bool Run(const AVFrame* frame, int inFrames, const std::int16_t*& samples, int& frames) {
    const int most = Ff().swr_get_out_samples(resampler_, inFrames);
    if (most < 0) return false;
    samples_.resize(std::size_t(std::max(most, 1)) * std::size_t(outLayout_.nb_channels));
    auto* out = reinterpret_cast<std::uint8_t*>(samples_.data());
    const int got = Ff().swr_convert(resampler_, &out, most,
                                     frame == nullptr ? nullptr : (const std::uint8_t**)frame->extended_data, inFrames);
    if (got < 0) return false;
    frames = got;
    samples = samples_.data();
    return true;
  }

  SwrContext* resampler_ = nullptr;
  AVChannelLayout inLayout_{}, outLayout_{};
  int inFormat_ = -1;
  int inRate_ = 0;
  int outRate_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace

std::string DecodingSummary(const ProgramState& state, const DecodedSource& source) {
  const auto num = [&state](double x) { return ShownNumberText(state.language, x); };
  const bool mono = source.channels == 1;
  std::string original;
  if (source.bitRate > 0) {
    const std::string kbps = num(std::round(source.bitRate / 1000.0));
    original = mono ? FillMessage(Translate(state.language, TR_TEXT("Formatos", "%1, 1 canal, %2 Hz, %3 kb/s")),
                                  {source.Name(), num(source.sampleRate), kbps})
                    : FillMessage(Translate(state.language, TR_TEXT("Formatos", "%1, %2 canales, %3 Hz, %4 kb/s")),
                                  {source.Name(), num(source.channels), num(source.sampleRate), kbps});
  } else {
    original = mono ? FillMessage(Translate(state.language, TR_TEXT("Formatos", "%1, 1 canal, %2 Hz")),
                                  {source.Name(), num(source.sampleRate)})
                    : FillMessage(Translate(state.language, TR_TEXT("Formatos", "%1, %2 canales, %3 Hz")),
                                  {source.Name(), num(source.channels), num(source.sampleRate)});
  }
  return CopySummary(state, original, 16, source.channels);
}

std::vector<std::string> DecodableExtensions() {
  // Demuxers of pictures, subtitles and text: a file of theirs is no sound.
  static constexpr std::string_view kSilent[] = {
      "image2",  "_pipe", "tty",      "srt", "ass",  "webvtt",   "subviewer", "microdvd", "mpl2",
      "jacosub", "sami",  "realtext", "stl", "pjs",  "vplayer",  "aqtitle",   "lrc",      "mcc",
      "scc",     "sup",   "vobsub",   "h26", "hevc", "rawvideo", "yuv4mpeg",  "mjpeg",    "vc1",
      "m4v",     "avs2",  "avs3",     "obu", "ipu",  "v210",     "bitpacked", "cdg",      "ser"};
  // Containers FFmpeg knows by their content rather than by a listed extension.
  static constexpr std::pair<const char*, const char*> kProbed[] = {
      {"aif", "aiff"},  {"aiff", "aiff"}, {"aifc", "aiff"},  {"amr", "amr"},       {"awb", "amrwb"},
      {"au", "au"},     {"snd", "au"},    {"caf", "caf"},    {"wv", "wv"},         {"wma", "asf"},
      {"wmv", "asf"},   {"asf", "asf"},   {"opus", "ogg"},   {"oga", "ogg"},       {"spx", "ogg"},
      {"mpga", "mp3"},  {"m4r", "mov"},   {"3ga", "mov"},    {"weba", "matroska"}, {"mpg", "mpeg"},
      {"mpeg", "mpeg"}, {"ts", "mpegts"}, {"mts", "mpegts"}, {"m2ts", "mpegts"}};
  std::vector<std::string> extensions{"wav"};
  if (LoadFfmpeg() == nullptr) return extensions;
  for (const auto& [extension, demuxer] : kProbed)
    if (Ff().av_find_input_format(demuxer) != nullptr) extensions.emplace_back(extension);
  void* walk = nullptr;
  while (const AVInputFormat* format = Ff().av_demuxer_iterate(&walk)) {
    if (format->extensions == nullptr) continue;
    const std::string name = format->name;
    bool silent = false;
    for (std::string_view part : kSilent) silent = silent || name.find(part) != std::string::npos;
    if (silent) continue;
    const std::string list = format->extensions;
    for (std::size_t from = 0; from < list.size();) {
      const std::size_t comma = std::min(list.find(',', from), list.size());
      std::string extension = Lower(list.substr(from, comma - from));
      if (!extension.empty() &&
          extension.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789") == std::string::npos)
        extensions.push_back(std::move(extension));
      from = comma + 1;
    }
  }
  std::sort(extensions.begin(), extensions.end());
  extensions.erase(std::unique(extensions.begin(), extensions.end()), extensions.end());
  return extensions;
}

int DecodeToWaveFile(ProgramState& state, RiffFile& input, const std::string& name, const std::string& output,
                     DecodedSource& source) {
  SoundDocument& doc = state.document;
  auto refuse = [&](int message, std::string detail = {}) {
    doc.refusedName = BaseName(name);
    doc.refusedDetail = std::move(detail);
    return message;
  };
  // What is wrong, in the user's language; FFmpeg's own names (a codec's) stay as they are.
  const auto said = [&state](CatalogueText text) { return std::string(Translate(state.language, text)); };
  source = DecodedSource{};
  if (LoadFfmpeg() == nullptr)
    return refuse(kMessageDecodeNoDecoder, said(TR_TEXT("Decodificación", "faltan las bibliotecas de FFmpeg")));
  Input in;
  in.file = &input;
  in.size = input.Size();
  if (input.Seek(0) < 0) return refuse(kMessageDecodeUnknownFormat);

  Decoding d;
  auto* ioBuffer = static_cast<std::uint8_t*>(Ff().av_malloc(kIoBufferBytes));
  if (ioBuffer == nullptr) return refuse(kMessageDecodeUnknownFormat);
  d.io = Ff().avio_alloc_context(ioBuffer, kIoBufferBytes, 0, &in, ReadInput, nullptr, SeekInput);
  if (d.io == nullptr) {
    Ff().av_free(ioBuffer);
    return refuse(kMessageDecodeUnknownFormat);
  }
  d.format = Ff().avformat_alloc_context();
  if (d.format == nullptr) return refuse(kMessageDecodeUnknownFormat);
  d.format->pb = d.io;
  d.format->io_open = RefuseNestedOpen;
  d.format->interrupt_callback = {InterruptStalled, &in};
  if (Ff().avformat_open_input(&d.format, name.c_str(), nullptr, nullptr) < 0)  // frees the context on failure
    return refuse(in.stalled ? kMessageDecodeStalled : kMessageDecodeUnknownFormat);
  // As ffmpeg does, a stream whose parameters the probe could not complete is still tried.
  Ff().avformat_find_stream_info(d.format, nullptr);
  if (in.stalled) return refuse(kMessageDecodeStalled);

  int audio = -1;
  for (unsigned i = 0; i < d.format->nb_streams; ++i) {
    if (audio < 0 && d.format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
      audio = int(i);
    } else {
      d.format->streams[i]->discard = AVDISCARD_ALL;
    }
  }
  if (audio < 0) return refuse(kMessageDecodeNoAudio);
  const AVStream* stream = d.format->streams[audio];
  const AVCodecParameters* parameters = stream->codecpar;
  source.container = ContainerName(d.format->iformat, name);
  source.codec = Ff().avcodec_get_name(parameters->codec_id);
  source.bitRate = parameters->bit_rate > 0 ? parameters->bit_rate : 0;

  const AVCodec* codec = Ff().avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) return refuse(kMessageDecodeNoDecoder, source.codec);
  d.codec = Ff().avcodec_alloc_context3(codec);
  if (d.codec == nullptr || Ff().avcodec_parameters_to_context(d.codec, parameters) < 0)
    return refuse(kMessageDecodeNoDecoder, source.codec);
  d.codec->pkt_timebase = stream->time_base;
  AVDictionary* options = nullptr;
  Ff().av_dict_set(&options, "threads", "auto", 0);  // as ffmpeg opens its decoders
  const int opened = Ff().avcodec_open2(d.codec, codec, &options);
  Ff().av_dict_free(&options);
  if (opened < 0) return refuse(kMessageDecodeNoDecoder, source.codec);
  d.packet = Ff().av_packet_alloc();
  d.frame = Ff().av_frame_alloc();
  if (d.packet == nullptr || d.frame == nullptr)
    return refuse(kMessageDecodeDamaged, said(TR_TEXT("Decodificación", "sin memoria")));

  // Only a file that will decode needs somewhere to go, and never over itself.
  if (output.empty() || SameFile(output, name)) return kMessageConversionNotWritten;
  CopyWriter copy(output);
  SampleConverter converter;
  int percent = -5;
  auto showProgress = [&] {
    if (in.size <= 0) return;
    const int reached = int(std::min<std::int64_t>(100, in.furthest * 100 / in.size)) / 5 * 5;
    for (; percent < reached;) {
      percent += 5;
      state.host->SetStatusLine(1, ProgressText(state, kMessageDecodeProgress, percent));
    }
  };
  auto fail = [&](int message, std::string detail = {}) {
    if (copy.started()) copy.Abandon();
    return refuse(message, std::move(detail));
  };
  auto secondsDone = [&] { return source.sampleRate > 0 ? double(copy.frames()) / source.sampleRate : 0.0; };

  std::string failureDetail;
  // Writes the samples of one decoded frame (null: what the converter still holds).
  auto put = [&](const AVFrame* frame) -> int {
    if (!copy.started()) {
      if (frame == nullptr) return 0;
      if (frame->sample_rate < 1 || frame->sample_rate > kHighestRate) {
        failureDetail = ShownNumberText(state.language, frame->sample_rate) + " Hz";
        return kMessageDecodeRate;
      }
      if (frame->ch_layout.nb_channels < 1) {
        failureDetail = said(TR_TEXT("Decodificación", "el sonido no tiene canales"));
        return kMessageDecodeDamaged;
      }
      source.sampleRate = frame->sample_rate;
      source.channels = frame->ch_layout.nb_channels;
      if (const int failed = copy.Start(std::min(2, source.channels), source.sampleRate); failed != 0) return failed;
    }
    int frames = 0, stride = 0;
    const std::int16_t* samples = nullptr;
    if (!converter.Convert(frame, samples, frames, stride)) {
      failureDetail = said(TR_TEXT("Decodificación", "la conversión a 16 bits falla"));
      return kMessageDecodeDamaged;
    }
    return frames > 0 ? copy.Put(samples, frames, stride) : 0;
  };

  int decodeErrors = 0;
  std::int64_t idleSteps = 0;
  std::int64_t lastFurthest = 0;
  // Every frame the decoder has ready; false with result set on a failure.
  auto drain = [&](int& result) {
    for (;;) {
      const int got = Ff().avcodec_receive_frame(d.codec, d.frame);
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
      if (got < 0) {
        ++decodeErrors;  // ffmpeg goes on after a frame it cannot decode
        return true;
      }
      const std::int64_t before = copy.frames();
      result = put(d.frame);
      Ff().av_frame_unref(d.frame);
      if (result != 0) return false;
      if (copy.frames() != before) {
        idleSteps = 0;
        in.Progressed();
      }
    }
  };

  int result = 0;
  for (bool ended = false; !ended;) {
    if (state.host->PollAbort()) return fail(kMessageDecodeInterrupted);
    const int read = Ff().av_read_frame(d.format, d.packet);
    if (in.stalled) return fail(kMessageDecodeStalled);
    if (read == AVERROR_EOF) {
      Ff().avcodec_send_packet(d.codec, nullptr);  // the decoder gives what it still holds
      ended = true;
    } else if (read < 0) {
      return fail(kMessageDecodeDamaged,
                  copy.frames() > 0 ? FillMessage(said(TR_TEXT("Decodificación", "el sonido se interrumpe a los %1 s")),
                                                  {SecondsText(state.language, secondsDone())})
                                    : said(TR_TEXT("Decodificación", "no puedo leer su sonido")));
    } else {
      if (d.packet->stream_index == audio) {
        const int sent = Ff().avcodec_send_packet(d.codec, d.packet);
        if (sent < 0 && sent != AVERROR(EAGAIN)) ++decodeErrors;
      }
      Ff().av_packet_unref(d.packet);
    }
    if (!drain(result)) return fail(result, failureDetail);
    showProgress();
    if (in.furthest != lastFurthest) {
      lastFurthest = in.furthest;
      idleSteps = 0;
    } else if (++idleSteps > kStallSteps || Clock::now() - in.lastProgress > kStallTime) {
      return fail(kMessageDecodeStalled);
    }
  }
  if (!copy.started()) {
    if (decodeErrors > 0)
      return fail(kMessageDecodeDamaged,
                  said(TR_TEXT("Decodificación", "no se ha podido decodificar ningún fragmento del sonido")));
    // A stream without a single sample: an empty copy, which the reader then reports.
    source.sampleRate = std::clamp(parameters->sample_rate, 1, kHighestRate);
    source.channels = std::max(1, parameters->ch_layout.nb_channels);
    if (const int failed = copy.Start(std::min(2, source.channels), source.sampleRate); failed != 0)
      return fail(failed);
  } else if (const int failed = put(nullptr); failed != 0) {
    return fail(failed, failureDetail);
  }
  if (const int failed = copy.Finish(); failed != 0) return fail(failed);
  source.frames = copy.frames();
  return 0;
}

}  // namespace tarvelo
