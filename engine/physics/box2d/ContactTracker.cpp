/*
 * Reduces the touching fixture contacts of a finished Box2D step to one entry per collider pair,
 * compares them with the pairs kept from the previous call and calls the components' 2D collision
 * and trigger handlers. Update builds and compares the lists, Deliver words a pair from each
 * object's side, and CallEach passes it to that object's components. The list of touching pairs is
 * the only state kept between calls. Collider records are reached through fixture user data, so
 * Update must run while the records of the latest BodySync::Sync still exist.
 */
#include "engine/physics/box2d/ContactTracker.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/physics/Collision2D.h"
#include "engine/physics/box2d/BodySync.h"

namespace Engine::Box2D {

namespace {

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
// The standard library has no hash for std::pair. Multiplying the first id, which may wrap, keeps
// apart pairs that a plain xor would merge: (1, 2) and (4, 7) would both give 3.
struct PairHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<std::uint64_t>()(k.first * 0x9e3779b97f4a7c15ull ^ k.second);
    }
};
// The order counts, so callers pass the smaller id first.
PairKey Key(std::uint64_t a, std::uint64_t b) {
    return {a, b};
}

Vec2 ToVec(b2Vec2 v) {
    return {v.x, v.y};
}

// Sensors get no manifold; the middle of the two shapes' overlap box stands for the contact point.
Vec2 OverlapCentre(const b2Fixture* a, const b2Fixture* b) {
    // Child 0 is the only one, as circles and convex polygons have a single child.
    const b2AABB& x = a->GetAABB(0);
    const b2AABB& y = b->GetAABB(0);
    const float left = std::max(x.lowerBound.x, y.lowerBound.x),
                right = std::min(x.upperBound.x, y.upperBound.x);
    const float bottom = std::max(x.lowerBound.y, y.lowerBound.y),
                top = std::min(x.upperBound.y, y.upperBound.y);
    return {(left + right) / 2, (bottom + top) / 2};
}

void CallEach(GameObject& object, const Collision2D& c, bool trigger, ContactPhase phase) {
    // Iterates over a copy of weak references, because a handler may add or remove components of
    // this very object.
    std::vector<Ref<Component>> components;
    for (Component* comp : object.Components())
        components.emplace_back(comp);
    for (auto& ref : components) {
        Component* comp = ref.Get();
        // Checked just before each call, so a component that an earlier handler disabled is
        // skipped.
        if (!comp || !comp->IsActiveAndEnabled()) continue;
        switch (phase) {
            case ContactPhase::Enter:
                trigger ? comp->OnTriggerEnter2D(c) : comp->OnCollisionEnter2D(c);
                break;
            case ContactPhase::Stay:
                trigger ? comp->OnTriggerStay2D(c) : comp->OnCollisionStay2D(c);
                break;
            case ContactPhase::Exit:
                trigger ? comp->OnTriggerExit2D(c) : comp->OnCollisionExit2D(c);
                break;
        }
    }
}

}  // namespace

void ContactTracker::Update(b2World& world) {
    std::vector<Pair> now;
    std::unordered_map<PairKey, size_t, PairHash> nowIndex;  // pair key -> index in now
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap while the shapes do not touch.
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        ColliderRecord* ra = BodySync::RecordOf(fa);
        ColliderRecord* rb = BodySync::RecordOf(fb);
        if (!ra || !rb || ra == rb) continue;
        // Box2D may name either fixture A, so pairs are ordered by id to keep their key the same
        // between steps: ids 9 and 4 become (4, 9). Records and fixtures swap together.
        bool swap = rb->id < ra->id;
        if (swap) {
            std::swap(ra, rb);
            std::swap(fa, fb);
        }
        // A collider split into several fixtures touches once.
        if (!nowIndex.emplace(Key(ra->id, rb->id), now.size()).second) continue;

        // The index stored above is the slot this pair takes at the push_back below, so nothing in
        // between may skip the pair.
        Pair pair;
        pair.a = ra->id;
        pair.b = rb->id;
        pair.colliderA = ra->collider;
        pair.colliderB = rb->collider;
        pair.objectA = ra->object;
        pair.objectB = rb->object;
        pair.trigger = fa->IsSensor() || fb->IsSensor();
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const int points = contact->GetManifold()->pointCount;
        if (!pair.trigger && points > 0) {
            // Only the first pointCount entries are filled in. Their mean is the contact point:
            // (1, 0) and (3, 0) give (2, 0).
            b2Vec2 sum(0, 0);
            for (int i = 0; i < points; ++i)
                sum += manifold.points[i];
            pair.point = ToVec(sum) * (1.0f / static_cast<float>(points));
            // Box2D's normal points from its fixture A to B.
            pair.normal = swap ? ToVec(-manifold.normal) : ToVec(manifold.normal);
        } else {
            // The normal stays zero here.
            pair.point = OverlapCentre(fa, fb);
        }
        // Velocities are taken at the contact point, so spin counts too. The result is B's motion
        // seen from A: with A moving at (2, 0) and B at rest it is (-2, 0).
        const b2Vec2 p(pair.point.x, pair.point.y);
        const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(p);
        const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(p);
        pair.relativeVelocity = ToVec(vb - va);
        now.push_back(std::move(pair));
    }

    // If pairs 1, 2, 3 touched before and Box2D now lists 4, 3, 1, then exits is 2, enters is 4
    // and next is 1, 3, 4.
    std::vector<Pair> exits, enters, next;
    std::vector<bool> continued(now.size(), false);
    for (const Pair& old : _touching) {
        auto it = nowIndex.find(Key(old.a, old.b));
        if (it == nowIndex.end()) {
            // No fresh contact exists, so the exit carries the point, normal and velocity of the
            // last update that saw the pair touch.
            exits.push_back(old);
        } else {
            next.push_back(now[it->second]);  // fresh point and velocity, old place in the order
            continued[it->second] = true;
        }
    }
    for (size_t i = 0; i < now.size(); ++i)
        if (!continued[i]) {
            enters.push_back(now[i]);
            next.push_back(now[i]);
        }
    // Copied rather than moved, since next is still walked for the stay events below.
    _touching = next;

    // Handlers may destroy or move things; that takes effect at the next sync, so the lists stay valid.
    for (const Pair& p : exits)
        Deliver(p, ContactPhase::Exit);
    for (const Pair& p : enters)
        Deliver(p, ContactPhase::Enter);
    // next holds the new pairs too, so a pair gets its first stay in the same update as its enter.
    for (const Pair& p : next)
        Deliver(p, ContactPhase::Stay);
}

void ContactTracker::Deliver(const Pair& pair, ContactPhase phase) {
    if (GameObject* a = pair.objectA.Get()) {
        Collision2D c{pair.objectB, pair.colliderB, pair.colliderA,
                      pair.point,   pair.normal,    pair.relativeVelocity};
        CallEach(*a, c, pair.trigger, phase);
    }
    // Looked up only after A's handlers have run, and independently of A, so B is still told when
    // A is gone. The normal and velocity are negated for B's view: (0, 1) becomes (0, -1).
    if (GameObject* b = pair.objectB.Get()) {
        Collision2D c{pair.objectA, pair.colliderA,      pair.colliderB,
                      pair.point,   pair.normal * -1.0f, pair.relativeVelocity * -1.0f};
        CallEach(*b, c, pair.trigger, phase);
    }
}

}  // namespace Engine::Box2D
