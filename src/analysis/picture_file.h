#pragma once

#include <string>
#include <vector>

namespace tarvelo {

// Writes the pieces, one after the other, as the file path, whole or not at all, as every
// user's file is written (ReplacingFile): a failure leaves whatever path held, a symbolic
// link or a read-only file at path is refused, not followed. 0, or 2171.
int WritePictureFile(const std::string& path, const std::vector<std::string>& pieces);

}  // namespace tarvelo
