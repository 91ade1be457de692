/*
 * Prepares the shutdown. It writes the window and option settings to the store and re-sorts the
 * changed record tables while keeping the current note and reference. It also words the message
 * shown when the write fails.
 */
#include "app/shutdown_save.h"

#include "app/window_geometry.h"
#include "base/seams.h"
#include "storage/record_accessors.h"
#include "storage/stamp_sort.h"

namespace tq {

namespace {

// The key a current row holds, or empty when the row holds no record.
std::string KeyOfRow(const RecordState& state, const RecordTable& table, int row) {
    // Row 0 and rows past the capacity or the table's end hold no record, so they give an empty
    // key.
    if (row < 1 || row > state.TableCapacity || row >= table.RowCount()) {
        return {};
    }
    return table.Cell(row, 1);
}

}  // namespace

void StoreShutdownSettings(SettingsStore& settings, const ShutdownSettings& values) {
    // The geometry follows only for a normal window, so a maximised one keeps the last normal size
    // for the next start.
    settings.SetSetting("windowstate", values.normalWindow ? "normal" : "maximized");
    if (values.normalWindow) {
        SaveWindowGeometry(settings, values.geometry);
    }
    if (values.appendix) {
        // Anything other than BibTeX is written as "rtf", kAsTheFormDefines included.
        settings.SetSetting("optionanhang",
                            *values.appendix == AppendixFormat::kBibTeX ? "bibtex" : "rtf");
    }
    settings.SetSettingInt("notizlistebreite", values.leftPanelWidth);
    if (values.iconBar) {
        settings.SetSetting("iconleiste", IconBarSideSettingText(*values.iconBar));
    }
    settings.SetSettingBool("langestmpzitat", values.longCitationMark);
    settings.SetSettingInt("listfontsize", values.listFontSize);
    settings.SetSettingInt("fontsize", values.editorFontSize);
    settings.SetSettingBool("optionmenu", values.showMenu);
}

void SortChangedTables(ProgramState& state) {
    // Both keys are taken before any sort, since sorting moves rows and the old row numbers would
    // then point at other records.
    const std::string noteKey = KeyOfRow(state, state.NoteTable, state.CurrentNoteRow);
    const std::string referenceKey =
        KeyOfRow(state, state.ReferenceTable, state.CurrentReferenceRow);
    if (state.NotesNeedSort) {
        SortTableByStamp(state, RecordKind::kNote, state.LowestChangedNoteRow);
        // An empty key leaves the current row number as it was.
        if (!noteKey.empty()) {
            state.CurrentNoteRow = FindNoteRowByNumber(state, noteKey);
        }
    }
    if (state.ReferencesNeedSort) {
        SortTableByStamp(state, RecordKind::kReference, state.LowestChangedReferenceRow);
        if (!referenceKey.empty()) {
            state.CurrentReferenceRow = FindReferenceRowById(state, referenceKey);
        }
    }
}

std::string ShutdownWriteFailedMessage(const std::string& error) {
    return error + MessageLineBreak +
           "Tarvelinquist bleibt geöffnet, damit keine Änderung verloren geht. Bitte prüfen Sie "
           "den "
           "Datenordner und beenden Sie das Programm dann erneut.";
}

}  // namespace tq
