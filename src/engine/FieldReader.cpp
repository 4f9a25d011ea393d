/*
 * Turns the members of an authored JSON object into typed values, lists and object references. The
 * typed reads fetch their token through Member, convert it, and report trouble through Fail, which
 * keeps the first message. That message is shared with child readers and doubles as the failure
 * flag: once it is set, Member hands out missing tokens, so later reads fall through to their
 * defaults without touching the JSON.
 */
#include "engine/FieldReader.h"

#include "engine/GameObject.h"

namespace engine {

namespace {
const char* KindName(JsonKind kind) {
    // Has no default case, so a compiler can warn when a JsonKind is added without a name here.
    switch (kind) {
    case JsonKind::Missing:
        return "missing";
    case JsonKind::Null:
        return "null";
    case JsonKind::Object:
        return "an object";
    case JsonKind::Array:
        return "an array";
    case JsonKind::String:
        return "a string";
    case JsonKind::Integer:
        return "an integer";
    case JsonKind::Float:
        return "a number";
    case JsonKind::Boolean:
        return "a boolean";
    }
    return "?";
}
} // namespace

FieldReader::FieldReader(JsonToken node, std::string where, GameObject* root)
    : _node(node), _where(std::move(where)), _root(root), _error(std::make_shared<std::string>()) {}

// The constructor gives the child an error string of its own; replacing it with this reader's
// makes a failure in either one stop both. Names chain: a reader at "Shop" with the child name
// "doors[2]" reports under "Shop.doors[2]".
FieldReader FieldReader::Child(JsonToken node, std::string_view name) const {
    FieldReader child(node, _where + "." + std::string(name), _root);
    child._error = _error;
    return child;
}

void FieldReader::Fail(std::string_view field, std::string_view problem) {
    // Later problems are dropped, as they are often consequences of the first. The text built here
    // always holds at least ": ", so a recorded failure can never look like the empty string that
    // means Ok.
    if (_error->empty()) {
        *_error = _where + "." + std::string(field) + ": " + std::string(problem);
    }
}

// Returns a missing token for an earlier failure, for a node that is no object and for an absent
// member alike. Callers therefore test only IsMissing and return their default; whatever needed
// reporting has been reported here.
JsonToken FieldReader::Member(std::string_view field, bool required) {
    if (!Ok()) {
        return JsonToken();
    }
    if (!_node.Is(JsonKind::Object)) {
        Fail(field, std::string("expected an object, found ") + KindName(_node.Kind()));
        return JsonToken();
    }
    JsonToken m = _node[field];
    if (m.IsMissing() && required) {
        Fail(field, "missing");
    }
    return m;
}

namespace {
// Passes the converted value through and reports when the conversion gave none. The token comes
// along only so that the message can name the kind actually found.
template <class T>
std::optional<T> Expect(FieldReader& r, JsonToken t, std::string_view field, std::optional<T> v,
                        const char* what) {
    if (!v) {
        r.Fail(field, std::string("expected ") + what + ", found " + KindName(t.Kind()));
    }
    return v;
}
} // namespace

int FieldReader::Int(std::string_view field) {
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return 0;
    }
    auto v = Expect(*this, t, field, t.AsInteger(), "an integer");
    return v ? static_cast<int>(*v) : 0;
}

float FieldReader::Float(std::string_view field) {
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return 0.0f;
    }
    auto v = Expect(*this, t, field, t.AsNumber(), "a number");
    return v ? static_cast<float>(*v) : 0.0f;
}

bool FieldReader::Bool(std::string_view field) {
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return false;
    }
    auto v = Expect(*this, t, field, t.AsBool(), "a boolean");
    return v.value_or(false);
}

std::string FieldReader::String(std::string_view field) {
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return {};
    }
    auto v = Expect(*this, t, field, t.AsString(), "a string");
    return v.value_or(std::string());
}

// The fallback covers absence only. A member that is present goes through the required read, so
// one of the wrong kind is a failure and gives 0, not the fallback. The other optional reads below
// work the same way.
int FieldReader::Int(std::string_view field, int fallback) {
    return Has(field) ? Int(field) : fallback;
}
float FieldReader::Float(std::string_view field, float fallback) {
    return Has(field) ? Float(field) : fallback;
}
bool FieldReader::Bool(std::string_view field, bool fallback) {
    return Has(field) ? Bool(field) : fallback;
}
std::string FieldReader::String(std::string_view field, std::string_view fallback) {
    return Has(field) ? String(field) : std::string(fallback);
}
// Passing nullptr selects this overload, where an absent member gives null without a failure.
GameObject* FieldReader::Object(std::string_view field, std::nullptr_t) {
    return Has(field) ? Object(field) : nullptr;
}

std::vector<float> FieldReader::Numbers(std::string_view field, std::size_t stride) {
    std::vector<float> out;
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return out;
    }
    if (!t.Is(JsonKind::Array)) {
        Fail(field, std::string("expected an array of numbers, found ") + KindName(t.Kind()));
        return out;
    }
    out.reserve(t.Size());
    for (std::size_t i = 0; i < t.Size(); ++i) {
        auto v = t[i].AsNumber();
        // One bad element empties the whole result, so no caller sees a list cut short.
        if (!v) {
            Fail(field, "element " + std::to_string(i) + " is not a number");
            return {};
        }
        out.push_back(static_cast<float>(*v));
    }
    // Four numbers with a stride of 3 leave a remainder of 1 and fail; an empty array passes.
    // Strides of 0 and 1 skip the test, which also avoids dividing by zero.
    if (stride > 1 && out.size() % stride != 0) {
        Fail(field,
             "holds " + std::to_string(out.size()) + " numbers, not a multiple of " + std::to_string(stride));
        return {};
    }
    return out;
}

glm::vec3 FieldReader::Vec3(std::string_view field) {
    auto n = Numbers(field, 1);
    // After a failure the list is empty for that reason, so its length says nothing about the
    // asset.
    if (!Ok()) {
        return glm::vec3(0.0f);
    }
    if (n.size() != 3) {
        Fail(field, "expected 3 numbers, found " + std::to_string(n.size()));
        return glm::vec3(0.0f);
    }
    return {n[0], n[1], n[2]};
}

// Gives opaque white on failure. Three numbers get an alpha of 1, so [0.5, 0, 0] becomes (0.5, 0,
// 0, 1). The range of the values is not checked.
glm::vec4 FieldReader::Color(std::string_view field) {
    auto n = Numbers(field, 1);
    if (!Ok()) {
        return glm::vec4(1.0f);
    }
    if (n.size() != 3 && n.size() != 4) {
        Fail(field, "expected 3 or 4 numbers, found " + std::to_string(n.size()));
        return glm::vec4(1.0f);
    }
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

std::vector<glm::vec3> FieldReader::Points(std::string_view field) {
    auto n = Numbers(field, 3);
    std::vector<glm::vec3> out;
    // Numbers has ensured a multiple of three, so no tail is lost: [0, 0, 0, 5, 0, 0] gives two
    // points. After a failure the list is empty and the loop does not run.
    for (std::size_t i = 0; i + 2 < n.size(); i += 3) {
        out.emplace_back(n[i], n[i + 1], n[i + 2]);
    }
    return out;
}

// `field` serves only to name the member in the message; the lookup uses `path`, starting at the
// root's transform. Without a root every path fails as not found.
GameObject* FieldReader::Resolve(std::string_view field, std::string_view path) {
    Transform* found = _root != nullptr ? _root->transform().Find(path) : nullptr;
    if (found == nullptr) {
        Fail(field, "no object at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return &found->gameObject();
}

// Null means the member was absent, was no string or named no object; Ok() tells whether that was
// recorded. The pointer is borrowed from the tree.
GameObject* FieldReader::Object(std::string_view field) {
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return nullptr;
    }
    auto path = Expect(*this, t, field, t.AsString(), "an object path");
    return path ? Resolve(field, *path) : nullptr;
}

Transform* FieldReader::TransformRef(std::string_view field) {
    GameObject* o = Object(field);
    return o != nullptr ? &o->transform() : nullptr;
}

std::vector<JsonToken> FieldReader::Array(std::string_view field) {
    JsonToken t = Member(field, true);
    if (t.IsMissing()) {
        return {};
    }
    if (!t.Is(JsonKind::Array)) {
        Fail(field, std::string("expected an array, found ") + KindName(t.Kind()));
        return {};
    }
    return t.Elements();
}

std::vector<GameObject*> FieldReader::Objects(std::string_view field) {
    std::vector<GameObject*> out;
    auto items = Array(field);
    for (std::size_t i = 0; i < items.size() && Ok(); ++i) {
        auto path = items[i].AsString();
        // Names the element, as in "doors[2]", so the message points at the bad entry.
        std::string name = std::string(field) + "[" + std::to_string(i) + "]";
        if (!path) {
            Fail(name, std::string("expected an object path, found ") + KindName(items[i].Kind()));
            break;
        }
        out.push_back(Resolve(name, *path));
    }
    // A failed Resolve has just pushed a null, but it also cleared Ok(), so the list is discarded
    // and callers never receive that null.
    return Ok() ? out : std::vector<GameObject*>{};
}

} // namespace engine
