// The file name the save dialog of a person's export run proposes.
#pragma once

#include <string>

namespace wq {

struct KANYOSAKI;

// The file part of the path already chosen, or the business code and name with the
// calculation date (era letter and YYMMDD); without the characters a file name cannot
// hold on either system the file travels between.
std::string WqExportFileName(const std::string& outputPath, const KANYOSAKI& kanyosaki);

}  // namespace wq
