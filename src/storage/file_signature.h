#pragma once

#include <QtGlobal>
#include <string>

namespace tq {

// What tells one version of a file from another without reading it. A program that writes the
// file, or puts another file in its place, changes its size or one of its times; the time of the
// last status change cannot even be set back by hand.
struct FileSignature {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedMs = 0;
    qint64 statusChangedMs = 0;

    bool operator==(const FileSignature&) const = default;
};

// A path that holds no file (nothing, or a folder) gives the signature of a missing file.
FileSignature SignatureOf(const std::string& path);

}  // namespace tq
