#pragma once

#include "engine/JsonToken.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Reads the members of one authored JSON object and keeps the first problem it meets
// (a missing member, a member of the wrong kind, a reference that names no object) as
// text naming the member, so that a broken asset reports where it is broken. After a
// failure every read returns its fallback, so a reader can read on and check Ok() once.
class FieldReader {
public:
    // `where` prefixes every message ("Building-9: Building/Group0: BuildingUnitScript").
    // `root` resolves object references by path; nullptr resolves none.
    FieldReader(JsonToken node, std::string where, GameObject* root);

    bool Ok() const { return _error->empty(); }
    const std::string& Error() const { return *_error; }
    // Records a problem found by the caller (a rule between fields, say).
    void Fail(std::string_view field, std::string_view problem);

    bool Has(std::string_view field) const { return !_node[field].IsMissing(); }
    JsonToken Node() const { return _node; }
    const std::string& Where() const { return _where; }
    GameObject* Root() const { return _root; }
    // A reader for a nested object member (or array element), named for messages; it
    // shares this reader's first problem.
    FieldReader Child(JsonToken node, std::string_view name) const;

    // Required members: a missing one is a failure.
    int Int(std::string_view field);
    float Float(std::string_view field);
    bool Bool(std::string_view field);
    std::string String(std::string_view field);
    glm::vec3 Vec3(std::string_view field);
    glm::vec4 Color(std::string_view field); // [r, g, b] or [r, g, b, a], 0..1
    // A flat array of numbers whose length is a multiple of `stride`.
    std::vector<float> Numbers(std::string_view field, std::size_t stride);
    std::vector<glm::vec3> Points(std::string_view field);
    // An object of the tree by its path from the root.
    GameObject* Object(std::string_view field);
    Transform* TransformRef(std::string_view field);
    std::vector<GameObject*> Objects(std::string_view field);
    std::vector<JsonToken> Array(std::string_view field);

    // Optional members: a missing one gives the fallback, a mistyped one fails.
    int Int(std::string_view field, int fallback);
    float Float(std::string_view field, float fallback);
    bool Bool(std::string_view field, bool fallback);
    std::string String(std::string_view field, std::string_view fallback);
    GameObject* Object(std::string_view field, std::nullptr_t);

    GameObject* Resolve(std::string_view field, std::string_view path);

private:
    JsonToken Member(std::string_view field, bool required);

    JsonToken _node;
    std::string _where;
    GameObject* _root;
    std::shared_ptr<std::string> _error;
};

} // namespace engine
