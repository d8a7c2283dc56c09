#pragma once
// One problem found in a data file, located down to the field.
#include <string>
#include <vector>

namespace Engine {

/// Where and what: printed as `file: object: component: field: what`, a dash for a part that does not apply.
struct AssetProblem {
    std::string file;       // relative to assets/, e.g. "scenes/Menu.json"
    std::string object;     // the object's name and file id, e.g. "Star[3]"
    std::string component;  // registered type name
    std::string field;      // field name as in the file
    std::string what;       // what is wrong, in plain words

    std::string Line() const {
        auto part = [](const std::string& s) { return s.empty() ? std::string("-") : s; };
        return part(file) + ": " + part(object) + ": " + part(component) + ": " + part(field) + ": " + what;
    }
};

using AssetProblems = std::vector<AssetProblem>;

}  // namespace Engine
