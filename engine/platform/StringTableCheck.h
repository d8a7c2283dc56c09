#pragma once
// The asset check of assets/strings/: every file readable, every language complete and consistent.
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// One problem of a string-table file; `file` is the file's name in the folder ("fr.json").
struct StringTableProblem {
    std::string file;
    std::string what;
    std::string Line() const { return file + ": " + what; }
};

/// Problems found in the string tables of `stringsDir` (empty when all is well): a file that does not parse
/// or whose code is not its name, a required language or table missing, an entry that one language has and
/// another lacks, an empty text, and smart-string variables that differ from English.
std::vector<StringTableProblem> CheckStringTables(const std::filesystem::path& stringsDir);

/// Adds the check above to `mossaria --check-assets` (AssetCheck's "strings" folder). Call once at start-up.
void RegisterStringTableCheck();

/// The languages the game ships and the tables every one of them holds.
const std::vector<std::string>& RequiredLocaleCodes();
const std::vector<std::string>& RequiredStringTables();

}  // namespace Engine
