/*
 * Stands in for the window by turning each call into public members, which the owner fills
 * beforehand or reads afterwards.
 */
#include "program/plain_host.h"

namespace tarvelo {

void PlainHost::SetStatusLine(int line, std::string_view text) {
  if (line == 1) {
    statusLine1 = std::string(text);
    statusHistory.push_back(statusLine1);
  } else {
    statusLine2 = std::string(text);
  }
}

BoxAnswer PlainHost::ShowBox(BoxKind kind, std::string_view title, std::string_view text) {
  boxes.push_back({kind, std::string(title), std::string(text)});
  if (kind != BoxKind::Question && kind != BoxKind::YesNo) return BoxAnswer::Ok;
  if (answers.empty()) return kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
  BoxAnswer a = answers.front();
  answers.pop_front();
  return a;
}

bool PlainHost::PollAbort() {
  ++pollCount;
  if (abortRequested) {
    abortRequested = false;
    return true;
  }
  if (pollsBeforeAbort < 0) return false;
  // The count rests at 0 once it has fired, so a setting of 3 gives false, false, true, then false
  // from there on.
  if (pollsBeforeAbort == 0) return false;
  return --pollsBeforeAbort == 0;
}

}  // namespace tarvelo
