# Shared by tools/run and tools/test: install what is missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

# Debian packages the program needs to build and run.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libgl-dev)
# FFmpeg's libraries decode every sound that is not a WAV file the program reads itself.
BUILD_PACKAGES+=(libavformat-dev libavcodec-dev libswresample-dev libavutil-dev)
# Further packages for the tests: the reference tools, a display, the private sound server
# and clang with its sanitizer and fuzzer runtimes.
TEST_PACKAGES=(sox libsox-fmt-all xvfb xauth pulseaudio pulseaudio-utils clang libclang-rt-14-dev
  gstreamer1.0-plugins-base gstreamer1.0-pulseaudio)
# The installed program: the icon's PNG sizes, the manual page and the Debian package to
# build; the desktop entry, metainfo and file checks to test them.
BUILD_PACKAGES+=(librsvg2-bin help2man dpkg-dev)
TEST_PACKAGES+=(desktop-file-utils appstream file)
# man reads the manual pages in tools/check_install.
TEST_PACKAGES+=(man-db)
# The transforms of the spectrum, spectrogram and pitch, and zlib for their pictures; a
# speech synthesiser and a phonetics program as references for the pitch.
BUILD_PACKAGES+=(libfftw3-dev zlib1g-dev)
# The catalogue of texts: Qt Linguist's lupdate and lrelease with their CMake functions, and
# Qt's own translations for its dialogs and buttons.
BUILD_PACKAGES+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The view's pictures as SVG, drawn by the window's own painting.
BUILD_PACKAGES+=(qt6-svg-dev)
TEST_PACKAGES+=(espeak-ng praat)
# The decoder's reference and the makers of its test files; flac for the decoding benchmark.
TEST_PACKAGES+=(ffmpeg flac)
# The window read over AT-SPI as a screen reader reads it: the accessibility bus, its Python
# binding, a session bus and a window manager that gives dialogs the focus.
TEST_PACKAGES+=(at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon openbox)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root, then again:" >&2
    echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
}

configure_and_build() {  # build-dir, then extra cmake arguments
  local dir="$1"; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  fi
  cmake --build "$dir" -j "$JOBS"
}
