#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/spectrogram.h"

namespace tarvelo {

// An 8-bit paletted PNG of width x height indices (row after row), as pieces to be written
// one after the other: rows without filtering in stored deflate blocks, made in bands on up
// to threads threads, each band an IDAT chunk of its own. Empty when the picture is empty.
std::vector<std::string> EncodeIndexedPng(std::span<const std::uint8_t> indices, int width, int height,
                                          const std::array<Rgb, 256>& palette, unsigned threads);

}  // namespace tarvelo
