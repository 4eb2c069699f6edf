// Inputs the fuzzers found (and a few written by hand) stay here as cases: each file under
// tests/data/regression/<drill>/ is put through its drill again and must keep every loader
// promise. Crashes and undefined behaviour show in the sanitizer run of ./test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drills.h"

namespace hardening {
namespace {
namespace fs = std::filesystem;

fs::path RegressionFolder() { return fs::path(__FILE__).parent_path().parent_path() / "data" / "regression"; }

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<fs::path> CasesOf(Drill drill) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(RegressionFolder() / DrillName(drill), ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzRegression : public ::testing::TestWithParam<Drill> {};

TEST_P(FuzzRegression, KeptInputsKeepEveryLoaderPromise) {
    std::vector<fs::path> cases = CasesOf(GetParam());
    if (cases.empty()) GTEST_SKIP() << "no kept inputs for " << DrillName(GetParam());
    for (const fs::path& file : cases) {
        SCOPED_TRACE(file.filename().string());
        Problems problems = RunDrill(GetParam(), ReadBytes(file));
        for (const std::string& p : problems) ADD_FAILURE() << p;
    }
}

INSTANTIATE_TEST_SUITE_P(Drills, FuzzRegression, ::testing::ValuesIn(AllDrills()), [](const auto& info) {
    std::string name = DrillName(info.param);
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
});

}  // namespace
}  // namespace hardening
