// Fuzz run of the model loading path: truncated and bit-flipped copies of the
// generated 3DS files are loaded through TGLFreeForm::LoadFromFile, each from a
// file of its own. Every copy must either load or give a clean EGLLoadError;
// anything else (another exception, a crash) fails the run.
//   karvelin_fuzz3ds [--count N] [--seed S] [--models FOLDER]
// FOLDER holds Dvig/ and Rele/ (default: the folder of this program).
//   karvelin_fuzz3ds --crafted
// loads the crafted files (TCrafted3ds) at the sizes of known attacks, each of
// which must give its own error, and at the largest sizes that load, which must
// load; prints the time each took.
//   karvelin_fuzz3ds --write-crafted FOLDER
// writes those files into FOLDER, named <kind>-<N>.3ds.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "EGLLoadError.h"
#include "TCrafted3ds.h"
#include "TGLFreeForm.h"
#include "TGLMaterialLibrary.h"

namespace fs = std::filesystem;
using karvelin::EGLLoadError;

namespace {

struct TSource {
  std::string Name;
  std::string Bytes;
};

std::vector<TSource> ReadSources(const fs::path& root) {
  std::vector<TSource> sources;
  for (const char* folder : {"Dvig", "Rele"}) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (entry.path().extension() == ".3ds") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // the same order on every run
    for (const fs::path& p : files) {
      std::ifstream in(p, std::ios::binary);
      sources.push_back({std::string(folder) + "/" + p.filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), {})});
    }
  }
  return sources;
}

// One damaged copy. The kinds take turns so that every file gets each kind.
std::string Mutate(const std::string& good, std::size_t round, std::mt19937_64& rng,
                   std::string& how) {
  std::string bytes = good;
  auto below = [&rng](std::size_t n) { return n ? static_cast<std::size_t>(rng() % n) : 0; };
  switch (round % 4) {
    case 0: {  // cut short anywhere
      bytes.resize(below(bytes.size()));
      how = "truncated";
      break;
    }
    case 1: {  // a few bits flipped anywhere
      const std::size_t flips = 1 + below(8);
      for (std::size_t i = 0; i < flips; ++i) bytes[below(bytes.size())] ^= char(1u << below(8));
      how = "bits flipped";
      break;
    }
    case 2: {  // bits flipped among the first bytes, where chunk ids, lengths and counts are
      const std::size_t flips = 1 + below(4);
      const std::size_t span = std::min<std::size_t>(bytes.size(), 256);
      for (std::size_t i = 0; i < flips; ++i) bytes[below(span)] ^= char(1u << below(8));
      how = "header bits flipped";
      break;
    }
    default: {  // a 32-bit field overwritten with an extreme value, then cut short
      const std::uint32_t values[] = {0, 1, 0x7FFFFFFF, 0xFFFFFFFF, 0xFFFF, 6};
      const std::uint32_t v = values[below(std::size(values))];
      const std::size_t at = below(bytes.size() > 4 ? bytes.size() - 4 : 1);
      for (int k = 0; k < 4 && at + k < bytes.size(); ++k) bytes[at + k] = char(v >> (8 * k));
      if (rng() % 2) bytes.resize(bytes.size() - below(bytes.size() / 4 + 1));
      how = "field overwritten";
      break;
    }
  }
  return bytes;
}

fs::path WorkFolder() {
  const fs::path work = fs::temp_directory_path() / ("karvelin_fuzz3ds_" + std::to_string(getpid()));
  fs::create_directories(work);
  return work;
}

std::string FileName(const karvelin::TCrafted3ds::TFile& f) {
  return f.Kind + "-" + std::to_string(f.N) + ".3ds";
}

// Each crafted file must give its expected error, or load when none is expected.
int RunCrafted() {
  using karvelin::TCrafted3ds;
  const fs::path work = WorkFolder();
  std::size_t wrong = 0, files = 0;
  for (const auto& set : {TCrafted3ds::Attacks(), TCrafted3ds::AtTheLimits()}) {
    for (const TCrafted3ds::TFile& f : set) {
      const fs::path file = work / FileName(f);
      TCrafted3ds::Write(f, file.string());
      karvelin::TGLMaterialLibrary library;
      karvelin::TGLFreeForm mesh;
      mesh.SetMaterialLibrary(&library);
      std::string got;
      const auto start = std::chrono::steady_clock::now();
      try {
        mesh.LoadFromFile(file.string());
      } catch (const EGLLoadError& e) {
        got = e.Reason();
      } catch (const std::exception& e) {
        got = std::string("unexpected exception: ") + e.what();
      }
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      const bool ok = got == f.Expected;
      wrong += !ok;
      ++files;
      std::printf("%-8s %-34s %10.1f ms  %s\n", ok ? "ok" : "WRONG", FileName(f).c_str(), ms,
                  got.empty() ? "loaded" : got.c_str());
      if (!ok) std::printf("         expected: %s\n", f.Expected.empty() ? "loaded" : f.Expected.c_str());
      fs::remove(file);
    }
  }
  fs::remove_all(work);
  std::printf("fuzz3ds: %zu crafted files, %zu as expected, %zu not\n", files, files - wrong, wrong);
  return wrong == 0 ? 0 : 1;
}

int WriteCrafted(const fs::path& folder) {
  using karvelin::TCrafted3ds;
  fs::create_directories(folder);
  for (const auto& set : {TCrafted3ds::Attacks(), TCrafted3ds::AtTheLimits()}) {
    for (const TCrafted3ds::TFile& f : set) TCrafted3ds::Write(f, (folder / FileName(f)).string());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t count = 1200;
  std::uint64_t seed = 20240601;
  fs::path models = fs::absolute(argv[0]).parent_path();
  const std::string usage =
      "usage: karvelin_fuzz3ds [--count N] [--seed S] [--models FOLDER]\n"
      "       karvelin_fuzz3ds --crafted\n"
      "       karvelin_fuzz3ds --write-crafted FOLDER\n";
  if (argc == 2 && std::string(argv[1]) == "--crafted") return RunCrafted();
  if (argc == 3 && std::string(argv[1]) == "--write-crafted") return WriteCrafted(argv[2]);
  for (int i = 1; i < argc; i += 2) {
    const std::string arg = argv[i];
    if (i + 1 < argc && arg == "--count") count = std::stoul(argv[i + 1]);
    else if (i + 1 < argc && arg == "--seed") seed = std::stoull(argv[i + 1]);
    else if (i + 1 < argc && arg == "--models") models = argv[i + 1];
    else {
      std::fputs(usage.c_str(), stderr);
      return 2;
    }
  }

  const std::vector<TSource> sources = ReadSources(models);
  if (sources.empty()) {
    std::fprintf(stderr, "karvelin_fuzz3ds: no .3ds files in %s/Dvig or /Rele\n", models.c_str());
    return 2;
  }
  const fs::path work = WorkFolder();

  std::mt19937_64 rng(seed);
  std::size_t loaded = 0, cleanErrors = 0, unexpected = 0;
  std::map<std::string, std::size_t> reasons;
  karvelin::TGLMaterialLibrary library;
  for (std::size_t round = 0; round < count; ++round) {
    const TSource& source = sources[round % sources.size()];
    std::string how;
    const std::string bytes = Mutate(source.Bytes, round / sources.size(), rng, how);
    const fs::path file = work / ("case" + std::to_string(round) + ".3ds");
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    karvelin::TGLFreeForm mesh;
    mesh.SetMaterialLibrary(&library);
    try {
      mesh.LoadFromFile(file.string());
      ++loaded;
    } catch (const EGLLoadError& e) {
      ++cleanErrors;
      ++reasons[e.Reason().substr(0, e.Reason().find(':'))];
      if (!mesh.Empty()) {
        std::fprintf(stderr, "case %zu (%s, %s): error but the mesh is not empty\n", round,
                     source.Name.c_str(), how.c_str());
        ++unexpected;
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "case %zu (%s, %s): unexpected exception: %s\n", round,
                   source.Name.c_str(), how.c_str(), e.what());
      ++unexpected;
    }
    fs::remove(file);
  }
  fs::remove_all(work);

  std::printf("fuzz3ds: %zu damaged copies of %zu files (seed %llu): %zu loaded, %zu clean errors, "
              "%zu unexpected\n",
              count, sources.size(), static_cast<unsigned long long>(seed), loaded, cleanErrors,
              unexpected);
  for (const auto& [reason, n] : reasons) std::printf("  %5zu  %s\n", n, reason.c_str());
  return unexpected == 0 ? 0 : 1;
}
