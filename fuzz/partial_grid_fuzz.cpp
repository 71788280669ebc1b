// "Enganxar" then the validation of the partials grid on arbitrary clipboard text, over an
// empty grid or the grid as the dialog first shows it (first byte): the cursor stays in the
// grid, rows past the pasted ones keep their texts, the validation gives one of its messages
// with a cell inside the grid, and the shared table changes only when it succeeds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "program/plain_host.h"
#include "program/program_state.h"
#include "platform/memo_lines.h"
#include "synth/partial_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (size < 1 || size > 65536) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  static PlainHost host;  // made once: the state's message table is costly
  static ProgramState* state = new ProgramState(host);
  auto grid = std::make_unique<PartialGrid>();
  if (data[0] & 1) {
    PartialTable shown;
    shown.frequency[1] = 440;
    shown.amplitude[1] = 100;
    FillPartialGrid(*grid, shown);
  }
  const auto before = std::make_unique<PartialGrid>(*grid);

  const int cursor = PastePartialGridText(*grid, text);
  if (cursor < 1 || cursor > kMaxPartials) std::abort();
  const std::size_t lines = SplitMemoLines(text).size();
  for (std::size_t r = lines + 2; r <= kMaxPartials; ++r)
    if (grid->frequency[r] != before->frequency[r] || grid->amplitude[r] != before->amplitude[r]) std::abort();
  for (std::size_t r = 1; r <= std::min<std::size_t>(lines + 1, kMaxPartials); ++r)
    if (grid->frequency[r].size() > text.size() || grid->amplitude[r].size() > text.size()) std::abort();

  auto working = std::make_unique<PartialTable>();
  auto table = std::make_unique<PartialTable>();
  table->count = -3;
  table->frequency.fill(-1.5);
  const auto kept = std::make_unique<PartialTable>(*table);
  const GridValidation v = ValidatePartialGrid(*state, *grid, *working, *table);
  switch (v.message) {
    case 0:
      if (table->count < 0 || table->count > kMaxPartials || table->count != working->count) std::abort();
      for (std::size_t r = 1; r <= kMaxPartials; ++r)
        if (table->frequency[r] != working->frequency[r] || table->amplitude[r] != working->amplitude[r]) std::abort();
      break;
    case kMessageNoDataInRow1:
    case kMessageHalfRow:
    case kMessageCellError:
      if (v.row < 1 || v.row > kMaxPartials || v.column < 0 || v.column > 2) std::abort();
      if (v.message == kMessageCellError && v.column == 0) std::abort();
      if (table->count != kept->count || table->frequency != kept->frequency || table->amplitude != kept->amplitude)
        std::abort();
      break;
    default:
      std::abort();
  }
  return 0;
}
