#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/seams.h"
#include "storage/program_state.h"
#include "storage/record_table.h"

namespace tq {

// The reference database written whole into the exchange formats of other programs. Refer and
// BibTeX are made from the reference table in memory; RIS and the Word bibliography from the
// saved "literatur.xml", so changes not yet saved do not reach them. Every export replaces its
// file through the one atomic writer and throws FileError when that fails, so the caller tells
// of success only after it.

inline constexpr const char* kReferExportFile = "literatur.ref";
inline constexpr const char* kRisExportFile = "literatur.ris";
inline constexpr const char* kBibTeXExportFile = "literatur.bib";
inline constexpr const char* kWordExportFile = "tq_db.xml";

// The texts, from records in the reference table's columns, in the given order.
std::string ReferExportText(const std::vector<const RecordRow*>& references);
std::string RisExportText(const std::vector<const RecordRow*>& references);
std::string BibTeXExportText(const std::vector<const RecordRow*>& references);
// `newGuid` gives a new GUID in registry form ("{8-4-4-4-12}") for each source.
std::string WordBibliographyText(const std::vector<const RecordRow*>& references,
                                 const std::function<std::string()>& newGuid);

// The exports, of every reference in use, in row order.
void ExportRefer(const ProgramState& state);
void ExportRis(const DataFolderState& state);
// Into Word's bibliography folder where the system has one (Windows), else into the data folder;
// returns the path written.
std::string ExportWordBibliography(const DataFolderState& state);

}  // namespace tq
