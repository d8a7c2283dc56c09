/*
 * Turns one parsed scene or template document into world objects. Build makes one entry per listed
 * object and runs the passes over the entries, while field loading calls back into the build to
 * queue references and report problems. Three things are shared by the passes: `_byId` leads from
 * file ids to entries, `_pending` holds references until all objects and components exist, and
 * `_at` says where a problem belongs. Bad input is reported and skipped rather than ending the
 * load, except when the document has no list of objects. Instances of template files are made by
 * CopyHierarchy, whose object map later leads overrides to the right copy.
 */
#include "engine/scene/SceneBuild.h"

#include "engine/core/Tags.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Loads the fields a component declares from one "fields" object, telling the build which field is current
// so that a problem names it.
class FieldLoader final : public FieldVisitor {
public:
    FieldLoader(const Json& data, SceneBuild& build) : _data(data), _build(build) {}
    // The component drives the loading: fields are read in the order it declares them, not in the
    // file's order.
    void Visit(const char* name, void* value, const FieldOps& ops) override {
        auto it = _data.find(name);
        if (it == _data.end()) return;  // absent fields keep the code's defaults
        // Counts names found, even if the value then fails to load. With three keys in the data
        // and two declared, the count stays at 2 and AllKnown is false; this relies on a component
        // visiting a name once.
        ++_matched;
        _build.SetField(name);
        ops.load(value, *it, _build);
        _build.SetField({});
    }
    /// Whether every key of the data named a declared field (the usual case, so it is cheap).
    bool AllKnown() const { return _matched == _data.size(); }

private:
    const Json& _data;
    SceneBuild& _build;
    size_t _matched = 0;
};

// The declared field and state names of a component, asked for only when a file names one it lacks.
class FieldNames final : public FieldVisitor {
public:
    void Visit(const char* name, void*, const FieldOps&) override { _names.push_back(name); }
    bool ReadsState() const override { return true; }
    void VisitState(const char* name, const void*, const FieldOps&) override { _state.push_back(name); }
    bool Knows(const std::string& key) const { return Has(_names, key); }
    bool IsState(const std::string& key) const { return Has(_state, key); }

private:
    static bool Has(const std::vector<const char*>& names, const std::string& key) {
        // Compares text, not pointers, as `key` is a std::string.
        for (const char* k : names)
            if (key == k) return true;
        return false;
    }
    std::vector<const char*> _names;
    std::vector<const char*> _state;
};

// Accepts 3, -3 and "shell"; refuses 3.0, which JSON holds as a float, and the empty string.
// Callers check this before they ask for an IdKey.
bool IsId(const Json& j) {
    return j.is_number_integer() || (j.is_string() && !j.get_ref<const std::string&>().empty());
}

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite:
            return "sprite";
        case AssetKind::AudioClip:
            return "audio clip";
        case AssetKind::Animation:
            return "animation";
        case AssetKind::Font:
            return "font";
    }
    return "asset";
}

}  // namespace

// The loader and the problem list are held by reference, so both must outlive the build.
SceneBuild::SceneBuild(SceneLoader& loader, std::string file, AssetProblems& problems)
    : _loader(loader),
      _world(loader.GetWorld()),
      _registry(loader.Registry()),
      _file(std::move(file)),
      _problems(problems) {}

// Counts from 1 for the reader: entry 0 without a label is "object 1". Problems of the document
// itself have no entry and get an empty label.
std::string SceneBuild::Label(size_t entry) const {
    if (entry == kNoEntry) return {};
    const std::string& label = _entries[entry].label;
    return label.empty() ? "object " + std::to_string(entry + 1) : label;
}

// The views in `_at` are copied into strings here, so a recorded problem does not depend on the
// document or the entries.
void SceneBuild::Report(const std::string& what) {
    std::string component(_at.component);
    if (component.empty() && _at.componentNumber)
        component = "component " + std::to_string(_at.componentNumber);
    _problems.push_back({_file, Label(_at.entry), std::move(component), std::string(_at.field), what});
}

void SceneBuild::Error(const std::string& what) {
    Report(what);
}

// Also resets the component number to 0, so a caller that wants one sets it afterwards. The
// arguments are kept as views and must stay alive while they are in use.
void SceneBuild::Focus(size_t entry, std::string_view component, std::string_view field) {
    _at = {entry, component, 0, field};
}

const ComponentRegistry* SceneBuild::Registry() const {
    return &_registry;
}

void SceneBuild::CheckAsset(AssetKind kind, const std::string& name) {
    if (!_loader.AssetExists(kind, name))
        Report(std::string("no ") + AssetKindName(kind) + " \"" + name + "\"");
}

// Keeps a copy of `_at`, so a problem found at resolve time still names the object, component and
// field that held the reference.
void SceneBuild::LoadObject(const Json& data, std::function<bool(GameObject*)> assign) {
    // Targets may come later in the file: resolved once every object exists.
    _pending.push_back({&data, std::move(assign), _at});
}

// Empties `_byId`, which parents and references are looked up in, so it must come after Build.
FileIds SceneBuild::TakeIds() {
    FileIds ids;
    // Entries without an object keep a slot too: `_byId` stores entry positions, and leaving one
    // out would shift those behind it.
    ids.objects.reserve(_entries.size());
    for (const Entry& e : _entries)
        ids.objects.emplace_back(e.object);
    ids.index = std::move(_byId);
    _byId.clear();
    return ids;
}

void SceneBuild::Build(const Json& document, GameObject* templateHolder,
                       const std::function<void(GameObject*)>& onRoot,
                       const std::function<void()>& onObjectsBuilt) {
    _at = {};
    if (!document.is_object()) {
        Report(std::string("expected {\"objects\": [...]}, found ") + document.type_name());
        return;
    }
    for (auto& [key, value] : document.items())
        if (key != "objects") Report("unknown key \"" + key + "\"");
    auto objects = document.find("objects");
    if (objects == document.end() || !objects->is_array()) {
        Report("expected a list of objects under \"objects\"");
        return;
    }
    // Sized once and not grown afterwards. The passes find an entry's index as its distance from
    // the start of the vector, and CreateObject holds a reference into it.
    _entries.resize(objects->size());
    for (size_t i = 0; i < objects->size(); ++i)
        CreateObject(i, (*objects)[i]);
    // Starts only when all ids are known, so a parent may stand later in the file than its child.
    // An entry that was not a JSON object has no object and is passed over here and below.
    for (auto& e : _entries)
        if (e.object) SetParent(e);

    // Roots: in a template file the first one is the template; in a scene the objects marked as templates.
    for (auto& e : _entries) {
        // Objects whose parent was missing, ignored or refused also count as roots here.
        if (!e.object || e.object->GetTransform().Parent()) continue;
        if (templateHolder) {
            if (_root) {
                Focus(static_cast<size_t>(&e - _entries.data()));
                Report("a template file has one root object; this one is another (first: \"" + _root->Name() +
                       "\")");
            } else {
                _root = e.object;
            }
            // Further roots are reported but still go under the holder; only the first in file
            // order becomes `_root`.
            e.object->GetTransform().SetParent(&templateHolder->GetTransform(), false);
        } else if (e.isTemplate) {
            e.object->GetTransform().SetParent(&_loader.Holder().GetTransform(), false);
        }
    }
    if (_root && onRoot) onRoot(_root);
    // Components are added before overrides are applied, so an override of the instance's root
    // runs when the entry's own components are already attached.
    for (auto& e : _entries)
        if (e.object) ReadTransform(e), AddComponents(e), ApplyOverrides(e);
    if (onObjectsBuilt) onObjectsBuilt();

    // Comes after the components of all entries, since assign may look for a component on its
    // target.
    for (auto& p : _pending)
        Resolve(p);
    _pending.clear();
    // Without activation the entries' objects stay as CreateObject left them, inactive, and
    // `e.active` goes unused. With it the flags are set in file order, so later objects are still
    // inactive when an early one is switched on.
    if (!_loader.Activates()) return;
    // Everything was built inactive, so no hook saw a half-loaded object; now each takes its own flag.
    for (auto& e : _entries)
        if (e.object) e.object->SetActive(e.active);
}

void SceneBuild::CreateObject(size_t index, const Json& d) {
    Entry& e = _entries[index];
    e.data = &d;
    Focus(index);
    if (!d.is_object()) {
        Report(std::string("expected an object, found ") + d.type_name());
        return;
    }
    // The keys an object may have. One that is read below or in a later pass must be listed here
    // too, or files using it get a problem.
    static const char* const kKeys[] = {"id",     "name",       "tag",      "active", "transform",
                                        "parent", "components", "template", "use",    "overrides"};
    std::string name = "GameObject";
    // A name of the wrong type is reported and the default stays. The label is not set yet, so
    // that problem says "object N".
    if (auto it = d.find("name"); it != d.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            _at.field = "name", Report(std::string("expected a string, found ") + it->type_name()),
            _at.field = {};
    }
    // Stays empty for a missing id as well as for a malformed one; `idIt` tells the two apart
    // below.
    std::string id;
    auto idIt = d.find("id");
    if (idIt != d.end() && IsId(*idIt)) id = SceneLoader::IdKey(*idIt);
    // Name "Door" with id 3 gives "Door[3]". A text id is taken raw because its key is JSON text
    // with quotes: "shell" gives "Door[shell]". `idIt` is read only when `id` is set, so it is
    // valid there.
    e.label = id.empty() ? name : name + "[" + (idIt->is_string() ? idIt->get<std::string>() : id) + "]";
    for (auto& [key, value] : d.items()) {
        bool known = false;
        for (const char* k : kKeys)
            known = known || key == k;
        if (!known) Report("unknown key \"" + key + "\"");
    }
    // The object is built whatever its id, but without a valid one nothing in the file can refer
    // to it. For duplicates the first one wins, as emplace does not overwrite: if entries 0 and 2
    // both have id 5, references to 5 go to entry 0.
    if (idIt == d.end())
        Report("has no id");
    else if (id.empty())
        Report("an id is a whole number or a non-empty string, found " + SceneLoader::Preview(*idIt));
    else if (!_byId.emplace(id, index).second)
        Report("duplicate id " + id + " (first used by \"" + Label(_byId[id]) + "\")");

    if (auto it = d.find("template"); it != d.end()) {
        if (it->is_boolean())
            e.isTemplate = it->get<bool>();
        else
            Report("\"template\" is true or false");
    }
    if (auto it = d.find("use"); it != d.end()) {
        // Starts as the message for a value that is not a string, and is handed to Template to
        // carry the reason when loading fails.
        std::string why = "\"use\" names a template file";
        GameObject* original = nullptr;
        if (it->is_string()) {
            const std::string templateName = it->get<std::string>();
            original = _loader.Template(templateName, _problems, why);
            e.templateName = templateName;
        }
        if (original) {
            std::vector<std::string> problems;
            // The copy's root comes back inactive, like the plain objects made below, so the last
            // pass can treat both alike. `copies` is keyed by the template's own objects, which is
            // what ApplyOverrides looks up.
            HierarchyCopy copy = CopyHierarchy(_world, *original, &_registry, nullptr, &problems);
            for (auto& p : problems)
                Report(p);
            e.object = copy.root;
            e.copies = std::move(copy.objects);
            e.active = original->ActiveSelf();
            // Renamed only if the file gives a name; otherwise the default "GameObject" would
            // replace the template's name.
            if (d.contains("name") && d["name"].is_string()) e.object->SetName(name);
        } else {
            Report(why);
        }
    }
    // Reached without "use" and also when the template failed to load: the plain object lets
    // children and references that name this id still find a target.
    if (!e.object) {
        e.object = &_world.CreateObject(name);
        e.object->SetActive(false);
    }
    // A value of the wrong type leaves the flag as it was: true, or the template's flag for an
    // instance.
    if (auto it = d.find("active"); it != d.end()) {
        if (it->is_boolean())
            e.active = it->get<bool>();
        else
            _at.field = "active", Report("expected true or false"), _at.field = {};
    }
    // A wrong or unknown tag is not applied, so an instance keeps its template's tag.
    if (auto it = d.find("tag"); it != d.end()) {
        _at.field = "tag";
        if (!it->is_string())
            Report(std::string("expected a string, found ") + it->type_name());
        else if (!TagRegistry::IsKnown(it->get<std::string>()))
            Report("unknown tag \"" + it->get<std::string>() + "\"");
        else
            e.object->SetTag(it->get<std::string>());
        _at.field = {};
    }
}

void SceneBuild::SetParent(Entry& e) {
    auto it = e.data->find("parent");
    if (it == e.data->end() || it->is_null()) return;
    Focus(static_cast<size_t>(&e - _entries.data()), {}, "parent");
    if (e.isTemplate) {
        Report("a template is a root object; its parent is ignored");
        return;
    }
    // IsId goes first, so a malformed parent takes the same path as an unknown id.
    auto target = IsId(*it) ? _byId.find(SceneLoader::IdKey(*it)) : _byId.end();
    if (target == _byId.end() || !_entries[target->second].object) {
        Report("no object has id " + SceneLoader::Preview(*it));
        return;
    }
    GameObject* parent = _entries[target->second].object;
    Transform& self = e.object->GetTransform();
    // Parents are set one by one, so a loop shows at its last link. If A names B and B names A, A
    // goes under B first; then A is already below B, and B is refused and stays a root.
    if (parent == e.object || parent->GetTransform().IsChildOf(self)) {
        Report("parent " + SceneLoader::Preview(*it) + " makes a cycle; the object stays at the top");
        return;
    }
    self.SetParent(&parent->GetTransform(), false);
}

// Only the keys present are changed, so an instance keeps the rest of its template's transform.
void SceneBuild::ReadTransform(Entry& e) {
    auto it = e.data->find("transform");
    if (it == e.data->end()) return;
    Focus(static_cast<size_t>(&e - _entries.data()), {}, "transform");
    if (!it->is_object()) {
        Report(std::string("expected {\"position\", \"rotation\", \"scale\"}, found ") + it->type_name());
        return;
    }
    Transform& t = e.object->GetTransform();
    // Declared outside the loop because `_at.field` is only a view of it. The view has to be
    // cleared before this string goes out of scope.
    std::string field;
    for (auto& [key, value] : it->items()) {
        field = "transform." + key;
        _at.field = field;
        if (key == "position") {
            // Starts from the current value, so whatever Load leaves untouched is written back
            // unchanged.
            Vec3 p = t.LocalPosition();
            FieldTraits<Vec3>::Load(p, value, *this);
            t.SetLocalPosition(p);
        } else if (key == "rotation") {
            float r = t.LocalRotation();
            FieldTraits<float>::Load(r, value, *this);
            t.SetLocalRotation(r);
        } else if (key == "scale") {
            Vec3 s = t.LocalScale();
            FieldTraits<Vec3>::Load(s, value, *this);
            if (value.is_array() && value.size() == 2) s.z = 1;  // a flat scale leaves depth alone
            t.SetLocalScale(s);
        } else {
            Report("unknown key \"" + key + "\"");
        }
    }
    _at.field = {};
}

// Serves new components and overrides alike: fields absent from the data keep the code's default
// in the first case and the template's value in the second.
void SceneBuild::LoadFields(Component& component, const Json& fields) {
    if (!fields.is_object()) {
        _at.field = "fields";
        Report(std::string("expected an object of fields, found ") + fields.type_name());
        _at.field = {};
        return;
    }
    FieldLoader loader(fields, *this);
    component.VisitFields(loader);
    if (loader.AllKnown()) return;
    // The second visit only collects names to sort out the surplus keys; it changes no value.
    // Those that did load stay loaded.
    FieldNames names;
    component.VisitFields(names);
    for (auto& [key, value] : fields.items())
        if (names.IsState(key))
            _at.field = key, Report("runtime state, set by the game and never by a file");
        else if (!names.Knows(key))
            _at.field = key, Report("unknown field");
    _at.field = {};
}

void SceneBuild::AddComponents(Entry& e) {
    auto it = e.data->find("components");
    const size_t entry = static_cast<size_t>(&e - _entries.data());
    if (it == e.data->end()) return;
    Focus(entry, {}, "components");
    if (!it->is_array()) {
        Report(std::string("expected a list of components, found ") + it->type_name());
        return;
    }
    for (size_t k = 0; k < it->size(); ++k) {
        const Json& c = (*it)[k];
        Focus(entry);
        // Set after Focus, which clears it. Until the type is known, problems read "component 2"
        // for the second in the list.
        _at.componentNumber = k + 1;
        auto type = c.is_object() ? c.find("type") : c.end();
        // The is_object test has to come first: for anything else `type` is the end iterator and
        // must not be read.
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            Report("expected {\"type\": \"Name\", \"fields\": {...}}, found " + SceneLoader::Preview(c));
            continue;
        }
        // Taken by reference because `_at.component` is a view: a string returned by value would
        // be gone at the end of this statement.
        _at.component = type->get_ref<const std::string&>();
        for (auto& [key, value] : c.items())
            if (key != "type" && key != "fields" && key != "enabled") Report("unknown key \"" + key + "\"");
        std::unique_ptr<Component> component = _registry.Create(_at.component);
        if (!component) {
            Report("unknown component type");
            continue;
        }
        // Fields go in before the component joins its object, so no hook ever sees the code's defaults.
        if (auto fields = c.find("fields"); fields != c.end()) LoadFields(*component, *fields);
        // Set before attaching as well, so the component joins its object with the flag from the
        // file.
        if (auto enabled = c.find("enabled"); enabled != c.end()) {
            if (enabled->is_boolean())
                component->SetEnabled(enabled->get<bool>());
            else
                _at.field = "enabled", Report("expected true or false"), _at.field = {};
        }
        // Ownership passes to the object, which is still inactive at this point.
        e.object->AddComponent(std::move(component));
    }
}

void SceneBuild::ApplyOverrides(Entry& e) {
    auto it = e.data->find("overrides");
    const size_t entry = static_cast<size_t>(&e - _entries.data());
    if (it == e.data->end()) return;
    Focus(entry, {}, "overrides");
    if (!e.data->contains("use")) {
        Report("overrides apply to an instance of a template file (\"use\")");
        return;
    }
    if (!it->is_array()) {
        Report(std::string("expected a list of overrides, found ") + it->type_name());
        return;
    }
    if (e.copies.empty()) return;  // the template could not be loaded, already reported
    // May be null; overrides that name an object are then reported, while those for the root need
    // no ids and still work.
    const FileIds* templateIds = _loader.TemplateIds(e.templateName);
    for (const Json& o : *it) {
        Focus(entry, {}, "overrides");
        // For a non-object `type` is already the end iterator, so the one comparison below covers
        // both cases.
        auto type = o.is_object() ? o.find("component") : o.end();
        if (type == o.end() || !type->is_string()) {
            Report("expected {\"object\": id, \"component\": \"Name\", \"fields\": {...}}");
            continue;
        }
        _at.component = type->get_ref<const std::string&>();
        for (auto& [key, value] : o.items())
            if (key != "object" && key != "component" && key != "fields")
                Report("unknown key \"" + key + "\"");
        // Without "object" the override is for the template's root.
        GameObject* target = e.object;
        // Two steps: the id leads to an object of the template, and `copies` leads from that to
        // this instance's counterpart. With "object": 3 the instance's copy of the template's
        // object 3 changes, while the template and other instances stay as they are.
        if (auto which = o.find("object"); which != o.end()) {
            const GameObject* original =
                templateIds && IsId(*which) ? templateIds->Find(SceneLoader::IdKey(*which)) : nullptr;
            auto copy = original ? e.copies.find(original) : e.copies.end();
            if (copy == e.copies.end()) {
                Report("the template has no object with id " + SceneLoader::Preview(*which));
                continue;
            }
            target = copy->second;
        }
        Component* component = _registry.FindOn(*target, _at.component);
        if (!component) {
            Report("the template's object \"" + target->Name() + "\" has no such component");
            continue;
        }
        // References in these fields are queued in this build, so their ids mean objects of this
        // file, not of the template's file.
        if (auto fields = o.find("fields"); fields != o.end()) LoadFields(*component, *fields);
    }
}

// Goes back to the place where the reference was read, so problems name that field and not the
// object built last.
void SceneBuild::Resolve(const Pending& p) {
    _at = p.where;
    const Json& d = *p.data;
    GameObject* target = nullptr;
    if (IsId(d)) {
        auto it = _byId.find(SceneLoader::IdKey(d));
        if (it == _byId.end() || !_entries[it->second].object)
            Report("reference to a missing object, id " + SceneLoader::Preview(d));
        else
            target = _entries[it->second].object;
    } else if (d.is_object() && d.size() == 1 && d.contains("template") && d["template"].is_string()) {
        // This form gives the template itself, not a copy of it.
        std::string why;
        target = _loader.Template(d["template"].get<std::string>(), _problems, why);
        if (!target) Report(why);
    } else if (!d.is_null()) {
        Report("a reference is an object id, {\"template\": \"Name\"} or null, found " +
               SceneLoader::Preview(d));
    }
    // Called with null too, for a JSON null as well as for a reference that failed. A refusal is
    // reported only for a real target, so a missing object does not cause a second problem.
    if (!p.assign(target) && target)
        Report("\"" + target->Name() + "\" lacks the component this field needs");
}

}  // namespace Engine
