#pragma once

#include <string>
#include <vector>

namespace tarvelo {

// Writes the pieces, one after the other, as the file path: into a new file beside it, readable by the user alone,
// renamed over path once complete, so that a failure leaves whatever path held. A symbolic
// link at path is refused, not followed. 0, or 2171.
int WritePictureFile(const std::string& path, const std::vector<std::string>& pieces);

}  // namespace tarvelo
