#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "test_paths.h"

namespace tq::test {

// The records that other programs wrote, as the importers meet them: every file of the samples
// folder's format subfolders, by its path below that folder ("ris/x.ris").
inline std::vector<std::string> ImportSampleNames() {
    std::vector<std::string> names;
    const std::filesystem::path root(TQ_SAMPLES_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path name = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && name.has_parent_path()) {
            names.push_back(name.generic_string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadImportSample(const std::string& name) {
    std::ifstream file(std::filesystem::path(TQ_SAMPLES_DIR) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace tq::test
