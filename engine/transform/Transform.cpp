/*
 * Works out world placement from local position, rotation and scale by walking up the parents at
 * each read; no world value is stored. World setters run the same steps backwards to find the
 * local value, then mark the transform as changed. Parents and children are looked up through the
 * GameObject, so the hierarchy has a single owner. Code that stores something derived from a chain
 * can test it with ChainUnchangedSince.
 */
#include "engine/transform/Transform.h"

#include "engine/object/GameObject.h"

namespace Engine {

namespace {

// Division by a scale that may be zero: a flattened axis maps back to 0 instead of infinity.
Vector3 DivideByScale(const Vector3& v, const Vector3& scale) {
    auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

Vector3 UnitAxis(int i) {
    return i == 0 ? Vector3::right() : (i == 1 ? Vector3::up() : Vector3::forward());
}

} // namespace

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
    Transform* p = parent();
    // The stored value is relative to the parent, so the world point is taken back through all the
    // parents first. Under a parent axis of scale 0 that coordinate becomes 0 and the requested
    // position cannot be reached.
    localPosition_ = p ? p->InverseTransformPoint(position) : position;
    Changed();
}

Quaternion Transform::rotation() const {
    Transform* p = parent();
    // The parent's turn stands on the left because it applies after the local one.
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Transform* p = parent();
    // Solves parent * local = q for local, hence the inverse on the left.
    localRotation_ = p ? Quaternion::Inverse(p->rotation()) * q : q;
    Changed();
}

Vector3 Transform::lossyScale() const {
    Transform* p = parent();
    if (!p) {
        return localScale_;
    }
    // Each local axis carried to the world, measured along the same axis turned by the world rotation.
    Quaternion world = rotation();
    Vector3 scale;
    for (int i = 0; i < 3; ++i) {
        Vector3 axis = p->TransformVector(localRotation_ * (UnitAxis(i) * localScale_[i]));
        // The dot product keeps the sign, so a mirrored axis stays negative. Without rotations, a
        // parent scale of 2 and a local scale of (1, 3, 1) give (2, 6, 2).
        scale[i] = Vector3::Dot(world * UnitAxis(i), axis);
    }
    return scale;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    // Either order gives the same result, since a transform's own rotation plays no part in its
    // own position.
    SetPosition(p);
    SetRotation(q);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->localToWorldMatrix() * local : local;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotate, then move; the inverse must undo these in reverse. With scale 2, no
    // rotation and position (5, 0, 0), the point (1, 0, 0) becomes (7, 0, 0) in the parent.
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, p);
    Transform* above = parent();
    return above ? above->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Transform* above = parent();
    // The outermost parent is undone first, by recursion, before this transform's own move,
    // rotation and scale.
    Vector3 inParent = above ? above->InverseTransformPoint(p) : p;
    return DivideByScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    // Rotation only: the length of a direction is kept whatever the scales.
    return Quaternion::Inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // Like TransformPoint but without the position, so a vector is scaled and turned, never moved.
    Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, v);
    Transform* above = parent();
    return above ? above->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    Transform* above = parent();
    Vector3 inParent = above ? above->InverseTransformVector(v) : v;
    return DivideByScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeToSelf) {
        // A turn on the right is about the transform's own axes; on the left, as below, it is
        // about the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back, then the same turn is given to the
    // rotation, so the object keeps the same side towards the point.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 forward = worldPosition - position();
    // A target on the transform itself gives no direction: keep the current rotation.
    if (forward == Vector3::zero()) {
        return;
    }
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A null parent is passed on as a null object.
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject()->childCount();
}

Transform* Transform::GetChild(int index) const {
    return &gameObject()->GetChild(index)->transform();
}

int Transform::GetSiblingIndex() const {
    return gameObject()->GetSiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}

void Transform::SetAsFirstSibling() {
    gameObject()->SetAsFirstSibling();
}

void Transform::SetAsLastSibling() {
    gameObject()->SetAsLastSibling();
}

Transform* Transform::root() const {
    return &gameObject()->root()->transform();
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // The last name runs to the end of the path. An empty path gives one empty name, which
        // matches only a child with an empty name.
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Transform* next = nullptr;
        for (int i = 0; i < current->childCount() && !next; ++i) {
            Transform* child = current->GetChild(i);
            if (child->gameObject()->GetName() == name) {
                next = child;
            }
        }
        // The first child with the name is taken at each level, without going back: if two
        // children are called "a" and only the second has a "b", "a/b" gives null.
        if (!next || slash == std::string::npos) {
            return next;
        }
        current = next;
        start = slash + 1;
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    return ancestor && gameObject()->IsChildOf(ancestor->gameObject());
}

Transform::WorldPose Transform::CaptureWorldPose() const {
    return {position(), rotation(), lossyScale()};
}

void Transform::RestoreWorldPose(const WorldPose& pose) {
    // Must come before the scale, because the loop below measures along the new localRotation_.
    SetPositionAndRotation(pose.position, pose.rotation);
    Transform* p = parent();
    if (!p) {
        SetLocalScale(pose.lossyScale);
        return;
    }
    // The local scale whose world axes have the kept lengths (exact unless the parent skews).
    for (int i = 0; i < 3; ++i) {
        Vector3 inParent = p->InverseTransformVector(pose.rotation * (UnitAxis(i) * pose.lossyScale[i]));
        // The kept world axis is brought into the parent's space and measured along the local
        // axis: a kept scale of 6 under an unrotated parent of scale 2 gives 3.
        localScale_[i] = Vector3::Dot(localRotation_ * UnitAxis(i), inParent);
    }
    // The loop writes the scale directly, so the change is marked once here for all three axes.
    Changed();
}

bool Transform::ChainUnchangedSince(uint64_t count) const {
    // Parents count too, since a write to one moves everything below it. Only writes to local
    // values are seen; a change of parent that writes none does not show here.
    for (const Transform* t = this; t; t = t->parent()) {
        if (t->changedAt_ > count) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
