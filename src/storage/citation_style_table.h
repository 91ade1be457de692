#pragma once

#include <array>
#include <cassert>
#include <string>

namespace tq {

// The pages of a citation style: the templates of the four reference types, then the options.
enum StylePageIndex : int {
    kBookTemplate = 1,
    kArticleTemplate = 2,
    kChapterTemplate = 3,
    kWebPageTemplate = 4,
    kOptionsPage = 5,
};
inline constexpr int kStylePages = 5;
inline constexpr int kTemplatePages = 4;

// The columns of a template row, in output order of its parts.
enum TemplateColumn : int {
    kTemplateFormat = 1,      // "fett", "kursiv", "unterstrichen" or anything else for plain
    kTemplateTextBefore = 2,  // written before the value
    kTemplateField = 3,       // the name of the field whose value the row writes
    kTemplateTextAfter = 4,   // written after the value
};
inline constexpr int kStyleColumns = 4;
inline constexpr int kStyleRows = 10;

// The options of a style: rows of column 1 of the options page.
enum StyleOption : int {
    kQuellenHinweisTyp = 1,        // form of the in-text citation
    kNamensFormat = 2,             // name pattern of authors
    kNamensTrennzeichen = 3,       // separator before persons 2 to n-1
    kLetztNamensTrennzeichen = 4,  // separator before the last person
    kLetztenNamenUmdrehen = 5,     // "true": the last person in the flipped form
    kEtal = 6,                     // appended to a list cut to its first person
    kHerausgeberformat = 7,        // name pattern of editors
    kAnhangAlleAutoren = 8,        // "true": lists are cut only above 993 persons
};
inline constexpr int kStyleOptions = 8;

// A citation style in memory: pages 1 to 5, columns 1 to 4, rows 1 to 10 of texts, all empty
// until a style is read or edited.
class CitationStyleTable {
  public:
    std::string& Cell(int page, int column, int row) { return cells_[Index(page, column, row)]; }
    const std::string& Cell(int page, int column, int row) const {
        return cells_[Index(page, column, row)];
    }

    std::string& Option(StyleOption option) { return Cell(kOptionsPage, 1, option); }
    const std::string& Option(StyleOption option) const { return Cell(kOptionsPage, 1, option); }

    bool operator==(const CitationStyleTable&) const = default;

  private:
    static size_t Index(int page, int column, int row) {
        assert(page >= 1 && page <= kStylePages && column >= 1 && column <= kStyleColumns &&
               row >= 1 && row <= kStyleRows);
        return static_cast<size_t>(((page - 1) * kStyleColumns + (column - 1)) * kStyleRows +
                                   (row - 1));
    }

    std::array<std::string, static_cast<size_t>(kStylePages* kStyleColumns* kStyleRows)> cells_;
};

}  // namespace tq
