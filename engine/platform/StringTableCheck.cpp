/*
 * Compares the languages in the strings folder with each other and lists what is missing, empty or
 * uses different variables. CheckStringTables first reads each file and indexes the good ones by
 * code, then gathers every entry found in any of them, and finally holds each language against
 * that union. RegisterStringTableCheck plugs the result into the asset checker, which wants the
 * problems per file.
 */
#include "engine/platform/StringTableCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/AssetPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/StringTable.h"
#include "engine/scene/AssetCheck.h"

namespace Engine {

namespace {

// The variable names a text uses, "{{" and "}}" being literal braces.
std::set<std::string> VariablesOf(const std::string& text) {
    // In "{{x}} {name}" both doubled braces are skipped and the result is just "name". Being a
    // set, it ignores order and repeats, so a translation may move its variables around.
    std::set<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '{' || text[i] == '}') && i + 1 < text.size() && text[i + 1] == text[i]) {
            ++i;
            continue;
        }
        if (text[i] != '{') continue;
        const auto close = text.find('}', i + 1);
        // An opening brace that is never closed ends the scan with the names found so far.
        if (close == std::string::npos) break;
        out.insert(text.substr(i + 1, close - i - 1));
        i = close;
    }
    return out;
}

// Names "count" and "name" give "{count}, {name}"; an empty set gives "none", so the message still
// reads as a sentence.
std::string Join(const std::set<std::string>& names) {
    std::string s;
    for (const auto& n : names)
        s += (s.empty() ? "{" : ", {") + n + "}";
    return s.empty() ? "none" : s;
}

}  // namespace

const std::vector<std::string>& RequiredLocaleCodes() {
    static const std::vector<std::string> codes = {"en", "fr", "es", "de"};
    return codes;
}

const std::vector<std::string>& RequiredStringTables() {
    static const std::vector<std::string> tables = {"General", "UI", "Challenges", "LoadingScreen"};
    return tables;
}

std::vector<StringTableProblem> CheckStringTables(const std::filesystem::path& stringsDir) {
    std::vector<StringTableProblem> problems;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(stringsDir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // When the folder cannot be opened the iterator starts at its end and the loop does not run;
    // the error code is what tells this from an empty folder.
    if (ec) return {{stringsDir.string(), "cannot read the folder: " + ec.message()}};
    // Directory order is unspecified; sorting gives the same report on each run.
    std::sort(files.begin(), files.end());

    std::map<std::string, std::pair<std::string, LocaleTables>> byCode;  // code -> (file, tables)
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        std::string error;
        const auto bytes = ReadWholeFile(file, 8u * 1024u * 1024u, error);
        // A file that fails here or below never enters byCode. If its language is required, it is
        // therefore listed as missing as well.
        if (!bytes) {
            problems.push_back({name, error});
            continue;
        }
        auto parsed = ParseStringTable(*bytes);
        if (!parsed.locale) {
            problems.push_back({name, parsed.error});
            continue;
        }
        // Since file names are unique, this match also makes the codes unique, so no file can
        // replace another in byCode.
        if (parsed.locale->code != file.stem().string()) {
            problems.push_back(
                {name, "the code \"" + parsed.locale->code + "\" does not match the file name"});
            continue;
        }
        const std::string code = parsed.locale->code;  // the assignment's right side is evaluated first
        byCode[code] = {name, std::move(*parsed.locale)};
    }
    for (const auto& code : RequiredLocaleCodes())
        if (!byCode.count(code))
            problems.push_back({code + ".json", "missing: every language needs its table file"});

    // Every (table, entry) any language has, with the variables English uses as the reference.
    std::map<std::pair<std::string, std::string>, std::set<std::string>> all;
    // emplace keeps the first variables it meets, and byCode goes by code, so "de" comes before
    // "en". The pass after it overwrites them with the English ones wherever English has the
    // entry.
    for (const auto& [code, fileAndTables] : byCode)
        for (const auto& [table, entries] : fileAndTables.second.tables)
            for (const auto& [entry, text] : entries)
                all.emplace(std::make_pair(table, entry), VariablesOf(text));
    if (const auto en = byCode.find("en"); en != byCode.end())
        for (const auto& [table, entries] : en->second.second.tables)
            for (const auto& [entry, text] : entries)
                all[{table, entry}] = VariablesOf(text);

    // Every language that was read is checked, not just the required ones. English is included, so
    // an entry that exists only in another language is reported against en.json.
    for (const auto& [code, fileAndTables] : byCode) {
        const auto& [file, locale] = fileAndTables;
        for (const auto& table : RequiredStringTables())
            if (!locale.tables.count(table))
                problems.push_back({file, "the table \"" + table + "\" is missing"});
        // A missing required table is reported once above and again here for each of its entries
        // that another language has.
        for (const auto& [key, variables] : all) {
            const auto& [table, entry] = key;
            const std::string* text = nullptr;
            if (const auto t = locale.tables.find(table); t != locale.tables.end())
                if (const auto f = t->second.find(entry); f != t->second.end()) text = &f->second;
            if (!text) {
                problems.push_back({file, "table \"" + table + "\": entry \"" + entry + "\" is missing"});
                continue;
            }
            // An empty text is reported as empty and not also for the variables it lacks.
            if (text->empty())
                problems.push_back({file, "table \"" + table + "\": entry \"" + entry + "\" is empty"});
            else if (VariablesOf(*text) != variables)
                problems.push_back({file, "table \"" + table + "\": entry \"" + entry +
                                              "\" uses the variables " + Join(VariablesOf(*text)) +
                                              " where English uses " + Join(variables)});
        }
    }
    return problems;
}

void RegisterStringTableCheck() {
    AssetCheck::AddChecker("strings", [](const std::string& file, const nlohmann::json&,
                                         AssetProblems& problems) {
        // The check compares languages, so it reads the whole folder each time and reports this file's part;
        // problems of no single file (a language missing) go with the folder's first file.
        const auto dir = AssetPaths::AssetsDir() / "strings";
        // Problems carry a bare file name, so the path handed to the checker is cut down to the
        // same form before comparing.
        const std::string name = std::filesystem::path(file).filename().string();
        std::string first;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.path().extension() == ".json" && (first.empty() || e.path().filename().string() < first))
                first = e.path().filename().string();
        // With de.json first and fr.json absent, the problem for "fr.json" matches no existing
        // file and is reported with de.json. The existence test keeps problems of files that do
        // exist out of that group, so they are not listed twice.
        for (const auto& p : CheckStringTables(dir)) {
            const bool own = p.file == name;
            const bool orphan = name == first && !std::filesystem::exists(dir / p.file, ec);
            if (own || orphan) problems.push_back({"strings/" + p.file, "", "", "", p.what});
        }
    });
}

}  // namespace Engine
