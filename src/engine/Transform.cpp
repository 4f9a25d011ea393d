/*
 * Keeps a tree of transforms linked by raw pointers and turns local position, rotation and scale
 * into world values and back. Changing a local value marks the transform and its descendants
 * dirty; the world matrix is rebuilt, parents first, when it is next needed, and its inverse only
 * when a point is taken into local space. World setters convert through the parent and end in the
 * local setters. The const getters may write these caches.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/GameObject.h"

namespace engine {

// The parent and the children point at this transform, so both links are cut here; the children
// are not destroyed but become roots.
Transform::~Transform() {
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* child : _children) {
        child->_parent = nullptr;
    }
}

// Relies on a dirty transform having no clean descendant. LocalToWorldMatrix keeps that true,
// since it cleans every ancestor before the transform itself.
void Transform::MarkDirty() {
    if (_dirty) {
        // Children of a dirty transform are dirty already, except those reparented
        // since; those were marked when they moved.
        return;
    }
    _dirty = true;
    for (Transform* child : _children) {
        child->MarkDirty();
    }
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    _localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    _localScale = s;
    MarkDirty();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (_dirty) {
        // Translation x rotation x scale, composed directly: moving objects (workers,
        // pieces) recompute it every frame.
        glm::mat4 local = glm::toMat4(_localRotation);
        local[0] *= _localScale.x;
        local[1] *= _localScale.y;
        local[2] *= _localScale.z;
        local[3] = glm::vec4(_localPosition, 1.0f);
        _world = _parent != nullptr ? _parent->LocalToWorldMatrix() * local : local;
        _dirty = false;
        _inverseDirty = true;
    }
    return _world;
}

glm::vec3 Transform::Position() const {
    if (_parent == nullptr) {
        return _localPosition;
    }
    return glm::vec3(LocalToWorldMatrix()[3]);
}

// Multiplied up the chain rather than taken from the world matrix, whose columns also carry scale.
glm::quat Transform::Rotation() const {
    return _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
}

glm::vec3 Transform::LossyScale() const {
    return _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(const glm::vec3& p) {
    if (_parent == nullptr) {
        SetLocalPosition(p);
    } else {
        SetLocalPosition(_parent->InverseTransformPoint(p));
    }
}

void Transform::SetRotation(const glm::quat& q) {
    if (_parent == nullptr) {
        SetLocalRotation(q);
    } else {
        // World rotation is parent times local, so the parent's inverse goes on the left.
        SetLocalRotation(glm::inverse(_parent->Rotation()) * q);
    }
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::quat q;
    if (LookRotation(target, q, worldUp)) {
        SetRotation(q);
    }
}

bool Transform::LookRotation(const glm::vec3& target, glm::quat& out, const glm::vec3& worldUp) const {
    glm::vec3 dir = target - Position();
    // A squared length: closer than 0.000001 units there is no usable direction.
    if (glm::dot(dir, dir) < 1e-12f) {
        return false;
    }
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // Within about 0.8 degrees of the up axis the sideways axis is ill-defined. With the default
    // up of Y, looking straight up or down therefore takes Z as up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) {
        up = glm::vec3(0, 0, 1);
    }
    out = glm::quatLookAtLH(dir, up);
    return true;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    // This call comes before the _inverseDirty test, because rebuilding the matrix is what marks
    // the old inverse stale.
    const glm::mat4& toWorld = LocalToWorldMatrix();
    if (_inverseDirty) {
        _worldInverse = glm::inverse(toWorld);
        _inverseDirty = false;
    }
    return glm::vec3(_worldInverse * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf also counts the transform itself. Parenting under a descendant would close a loop
    // that Root could never leave.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // Read before the links change, as all three depend on the old parent.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
    }
    _dirty = false; // force the walk below to reach the children
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 2 under a parent of scale 4 gives local scale 0.5; the floor avoids dividing
        // by zero.
        glm::vec3 parentScale = parent != nullptr ? parent->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(worldScale / glm::max(parentScale, glm::vec3(1e-6f)));
    }
    _owner->OnParentChanged();
}

std::size_t Transform::SiblingIndex() const {
    if (_parent == nullptr) {
        return 0;
    }
    auto& siblings = _parent->_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index counts the list without this transform: in [a, b,
    // c], moving a to 3 becomes 2 and gives [b, c, a].
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Walks one name per level and takes the first child that matches. An empty path returns this
// transform, and a missing name ends the walk with null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->_owner->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    // Inverse of FromEuler (Y * X * Z), angles normalised to [0, 360).
    glm::mat3 m = glm::toMat3(glm::normalize(qIn));
    // GLM indexes the column first, so m[2][1] is row 1 of column 2, which holds -sin(x).
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin gives NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis, so only their combination
        // can be read. It all goes to y: (90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i] + 360.0f, 360.0f);
        // -10 became 350 above; -0.0001 would end as 359.9999, so it snaps to 0.
        if (deg[i] >= 359.9995f) {
            deg[i] = 0.0f;
        }
    }
    return deg;
}

} // namespace engine
