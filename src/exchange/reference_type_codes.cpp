/*
 * Maps a type name to its Refer, RIS and BibTeX forms. The known types have fixed codes; any other
 * type keeps its own name as the RIS code and as the BibTeX entry type.
 */
#include "exchange/reference_type_codes.h"

namespace tq {

ReferenceTypeCode ReferenceTypeCodes(std::string_view type) {
    if (type == "Artikel") {
        return {"%0 Journal Article", "JOUR", "@article{"};
    }
    if (type == "Kapitel") {
        return {"%0 Book Section", "CHAP", "@incollection{"};
    }
    if (type == "Sammelband") {
        return {"%0 Book", "Sammelband", "@inbook{"};
    }
    if (type == "Webseite") {
        return {"%0 Web Page", "ELEC", "@Webseite{"};
    }
    if (type.empty() || type == "Buch") {
        return {"%0 Book", "BOOK", "@book{"};
    }
    std::string header = "@";
    header.append(type);
    header.push_back('{');
    // Too short to name an entry type ("@{", "@x{").
    if (header.size() < 5) {
        header.assign("@book{");
    }
    return {"%0 Book", std::string(type), header};
}

}  // namespace tq
