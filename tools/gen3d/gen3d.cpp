// Writes the model files of the 3D views: <folder>/Dvig/*.3ds and <folder>/Rele/*.3ds.
// The models are built from the same code every time, so the files only change
// when this generator does.
#include <filesystem>
#include <iostream>

#include "PointMachineModels.h"
#include "RelayModels.h"
#include "TModelWriter.h"

namespace fs = std::filesystem;

namespace {

void WriteAll(const std::vector<karvelin::TModel>& models, const fs::path& folder) {
  fs::create_directories(folder);
  for (const karvelin::TModel& model : models) {
    const fs::path target = folder / model.FileName;
    const fs::path temp = folder / (model.FileName + ".tmp");
    karvelin::TModelWriter::Write(model, temp.string());
    fs::rename(temp, target);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: karvelin_gen3d <program folder>\n";
    return 2;
  }
  try {
    const fs::path root = argv[1];
    WriteAll(karvelin::PointMachineModels(), root / "Dvig");
    WriteAll(karvelin::RelayModels(), root / "Rele");
  } catch (const std::exception& e) {
    std::cerr << "karvelin_gen3d: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
