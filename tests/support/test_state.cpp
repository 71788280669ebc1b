/*
 * Gives the tests their surroundings: a program state tied to a folder, temporary directories,
 * whole-file reads and writes, shell commands and little-endian bytes. A state that went through
 * UseWorkingFolder holds open descriptors until LeaveWorkingFolder closes them. Failures surface
 * differently: TempDir throws, while ReadBytes gives an empty vector for a file it cannot open.
 */
#include "support/test_state.h"

#include "document/document.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>


namespace tarvelo::test {

bool UseWorkingFolder(ProgramState& state, const std::string& dir) {
  const char* old = std::getenv("TARVELO_DIR");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards old only
  // tells whether the variable was set, so an empty value is restored as empty, not unset.
  const std::string before = old != nullptr ? old : "";
  ::setenv("TARVELO_DIR", dir.c_str(), 1);
  const WorkingFolder folder = ChooseProgramDirectory("/nowhere/tarvelo");
  if (old != nullptr)
    ::setenv("TARVELO_DIR", before.c_str(), 1);
  else
    ::unsetenv("TARVELO_DIR");
  // ChooseWorkFile receives nothing but the state, so the folder and its descriptor must be in it
  // first.
  state.workFile.programDirectory = folder.directory;
  state.workFile.folderFd = folder.folderFd;
  ChooseWorkFile(state);
  return folder.message == 0;
}

void LeaveWorkingFolder(ProgramState& state) {
  // Each descriptor becomes -1 once closed, so a second call cannot close a number the system has
  // since reused.
  for (int* fd : {&state.workFile.lockFd, &state.workFile.folderFd}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

TempDir::TempDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto p = std::filesystem::temp_directory_path() / ("tarvelo-test-" + std::to_string(rd()));
    // Returns false when the name already exists, so a directory left by another run is never
    // adopted; the loop draws a new name.
    if (std::filesystem::create_directory(p)) {
      // Private, as the program wants its working folder.
      std::filesystem::permissions(p, std::filesystem::perms::owner_all);
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("no temporary directory");
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::string RunCommand(const std::string& command, int* exitCode) {
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    if (exitCode != nullptr) *exitCode = -1;
    return output;
  }
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  int status = ::pclose(pipe);
  // A command ended by a signal has no exit status and reports -1, as a failed popen does.
  if (exitCode != nullptr) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

bool HaveProgram(const std::string& name) {
  int code = 0;
  RunCommand("command -v " + name + " >/dev/null 2>&1", &code);
  return code == 0;
}

std::vector<std::uint8_t> RandomBytes(std::size_t n, std::uint32_t seed) {
  std::vector<std::uint8_t> b(n);
  // The state wraps modulo 2^32 and its top byte is used, because the low bits repeat soonest.
  // Seed 0 gives the state 0x3C6EF35F, so the first byte is 0x3C.
  for (auto& x : b) x = std::uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
  return b;
}

void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(std::uint8_t(v));
  b.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  // Low half first: 0x12345678 is stored as 78 56 34 12.
  Put16(b, std::uint16_t(v));
  Put16(b, std::uint16_t(v >> 16));
}

void PutText(std::vector<std::uint8_t>& b, const std::string& text) { b.insert(b.end(), text.begin(), text.end()); }

std::uint32_t Get32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // at() throws when fewer than four bytes remain, so a truncated file fails the test instead of
  // reading past the end.
  return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16 |
         std::uint32_t(b.at(at + 3)) << 24;
}

std::uint16_t Get16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint16_t(b.at(at) | b.at(at + 1) << 8);
}


}  // namespace tarvelo::test
