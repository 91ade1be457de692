#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seams.h"
#include "storage/database_format.h"
#include "storage/file_chunks.h"
#include "storage/program_state.h"
#include "storage/reference_file_read.h"

namespace tq {

// "literatur.xml": the references, one "<Quelle>" element per used row of the reference table.

// The element line of one cell of the reference table, without its line break; empty for an
// empty cell.
std::string FieldElement(const RecordState& state, int row, int column, std::string_view tag);

// The whole file for the reference table as it stands; sets ReferenceCount.
std::string ReferenceDatabaseBytes(RecordState& state);

// Writes the file when this computer holds the session lock, with the hourglass shown. When the
// caller passes `exportBibTeXFirst` (the BibTeX option is on), it runs before the file is built.
// A write is tried three times with the slow-system pause between; the third failure reaches the
// caller with the flags unchanged. Afterwards the references count as saved and will be sorted.
bool SaveReferenceDatabase(ProgramState& state, Seams& seams,
                           const std::function<void()>& exportBibTeXFirst = {});

// Where references read in the file's format go: into the reference table, record n going to
// row n, or, for a pasted snippet, into the import table, numbered from 1.
enum class ReferenceLoadTarget { kReferenceTable, kImportTable };

// Reads references in the file's format, in chunks and pieces as the plan says. A missing file
// changes nothing.
DatabaseLoad LoadReferenceDatabase(ProgramState& state, Seams& seams, ReferenceLoadTarget target,
                                   const std::string& path,
                                   const ChunkPlan& plan = kDatabaseChunks);
// Puts the records of a references file read with ReadReferenceFile into the reference table, as
// LoadReferenceDatabase does once it has read them; takes the signature of the read as the
// file's.
DatabaseLoad PlaceReferenceFileRead(ProgramState& state, Seams& seams, ReferenceFileRead& read);
DatabaseLoad LoadReferenceDatabaseFromBytes(RecordState& state, Seams& seams,
                                            ReferenceLoadTarget target, std::string_view bytes,
                                            const ChunkPlan& plan = {});

// The records of references-file bytes in the order of the file, each a row of the reference
// table's columns with its values decoded: the saved file as the exporters read it.
std::vector<RecordRow> ReadReferenceRecords(std::string_view bytes);

}  // namespace tq
