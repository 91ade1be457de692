#pragma once

#include <string_view>

#include "exchange/import_records.h"

namespace tq {

// One importer per exchange format. Each reads the whole text line by line and lays its records
// into `records`; none reports anything: lines it does not understand are skipped.

// Refer/EndNote text: "%0 " opens a record.
void ImportRefer(std::string_view text, ImportedRecords& records);
// BibTeX: "@type{key," opens a record.
void ImportBibTeX(std::string_view text, ImportedRecords& records);
// MEDLINE text as PubMed gives it out: "PMID-" opens a record.
void ImportPubMed(std::string_view text, ImportedRecords& records);
// RIS: "TY  " opens a record.
void ImportRis(std::string_view text, ImportedRecords& records);
// Library-catalogue records as numbered field lines (MARC 21, UNIMARC, MAB2).
void ImportCatalogueRecord(std::string_view text, ImportedRecords& records);

}  // namespace tq
