#pragma once

namespace tarvelo {

// The kinds of message box the system shows, and what the user answered.
enum class BoxKind {
  Notice,       // no icon, one OK button
  Question,     // question icon, Yes / No / Cancel
  Error,        // stop icon, one OK button
  Information,  // information icon, one OK button
  YesNo,        // question icon, Yes / No (closing it answers No)
};

enum class BoxAnswer { Ok, Yes, No, Cancel };

}  // namespace tarvelo
