#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "program/program_state.h"
#include "program/plain_host.h"

namespace tarvelo::test {

// A program state of its own with a plain host, as every test builds it.
struct TestSession {
  PlainHost host;
  ProgramState state{host};
};


// The working folder dir taken as the window takes it at start-up (through TARVELO_DIR):
// opened, its descriptor kept, a working file chosen and locked. False when refused.
bool UseWorkingFolder(ProgramState& state, const std::string& dir);
// Closes the folder's and the working file's descriptors, as the end of the program does.
void LeaveWorkingFolder(ProgramState& state);

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Runs a command through the shell and returns its standard output; exitCode receives its
// status. Only test-made paths and literals go into the command.
std::string RunCommand(const std::string& command, int* exitCode = nullptr);
bool HaveProgram(const std::string& name);

// Little-endian helpers for crafting and checking files.
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v);
// n bytes of a fixed pseudo-random sequence for a seed.
std::vector<std::uint8_t> RandomBytes(std::size_t n, std::uint32_t seed);
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v);
void PutText(std::vector<std::uint8_t>& b, const std::string& text);
std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at);
std::uint16_t Get16(const std::vector<std::uint8_t>& b, std::size_t at);

}  // namespace tarvelo::test
